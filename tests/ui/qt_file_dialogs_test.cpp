#include "ui/qt_file_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <string>

namespace kelto::ui {
namespace {

struct SeenDialog {
  QString default_suffix;
  QStringList name_filters;
  bool confirms_overwrite = true;
};

// Opens the save dialog, notes what it was set up with, and cancels it.
SeenDialog SeeSaveDialog(const std::string& filters, const std::string& default_suffix) {
  SeenDialog seen;
  QTimer::singleShot(0, [&seen] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    seen.default_suffix = dialog->defaultSuffix();
    seen.name_filters = dialog->nameFilters();
    seen.confirms_overwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    dialog->reject();
  });
  QtFileDialogs files;
  EXPECT_EQ(files.AskSavePath({}, {}, "名称", filters, default_suffix), std::nullopt);
  return seen;
}

TEST(QtFileDialogsTest, SaveDialogTakesTheGivenSuffixOrThatOfTheFirstFilter) {
  struct Case {
    std::string filters, default_suffix;
    const char* expected;
  };
  const Case cases[] = {
      {"过滤设置文件(*.flr)", "", "flr"},
      {"投注方案文件(*.txt);;投注方案文件(*.kpx)", "", "txt"},
      {"投注方案文件(*.txt);;投注方案文件(*.kpx)", "kpx", "kpx"},
  };
  for (const Case& c : cases) {
    const SeenDialog seen = SeeSaveDialog(c.filters, c.default_suffix);
    EXPECT_EQ(seen.default_suffix.toStdString(), c.expected) << c.filters;
    EXPECT_EQ(seen.name_filters.size(), c.filters.find(";;") == std::string::npos ? 1 : 2);
    // Whoever writes the file decides what an existing one means; the dialog asks nothing.
    EXPECT_FALSE(seen.confirms_overwrite) << c.filters;
  }
}

}  // namespace
}  // namespace kelto::ui
