// The bet list's way out and back in, driven through the window's menu, toolbar, picture buttons
// and keys: save, clear, open, append, the text report when no printer is installed, the PDF, and
// the prize query over the list.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "common/file_dialogs.h"
#include "common/program_folder.h"
#include "common/text_file.h"
#include "tests/support/draw_database_fixture.h"
#include "tests/support/widget_test_helpers.h"
#include "workbench/window/bet_grid.h"
#include "workbench/window/main_window.h"
#include "workbench/window/selection_panel.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// Each test gets a temporary draw database as the program folder, the lookup module linked into
// Bin/Forms, and a shown, active window whose prompts come from prompter_ and whose file dialogs
// come from paths_.
class BetListFilesWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program folder is set before anything is written or the window is built. TearDown clears
    // it, so the next test starts from none.
    SetProgramFolderForTesting(db_.dir());
    // Two draws, so 2024002 is the newest issue and the one the default file names below carry.
    ASSERT_TRUE(db_.AddDraws({{2024001, "123"}, {2024002, "321"}}));
    fs::create_directories(schemas());
    std::ofstream(db_.dir() / "Data" / "SoftInfo.xml")
        << "<SoftInfo><Version>9.9.9</Version><MainSite/><ForumSite/><StatSite/></SoftInfo>";
    fs::create_directories(db_.dir() / "Bin" / "Forms");
    fs::create_symlink(KELTO_APP_DIR "/Bin/Forms/sWinLookup.so",
                       db_.dir() / "Bin" / "Forms" / "sWinLookup.so");
    window_ = std::make_unique<TKelto3DMianFrm>(nullptr, &prompter_, &paths_);
    window_->show();
    // Key clicks reach the window's shortcuts only while it is the active window. Setup therefore
    // waits for that, then checks that opening prompted nothing.
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    ASSERT_EQ(prompter_.texts(), Texts{});
  }
  void TearDown() override {
    window_.reset();
    SetProgramFolderForTesting({});
  }

  fs::path schemas() const { return db_.dir() / "Schemas"; }
  Texts Grid(int column) const {
    return testing::ColumnTexts(window_->bet_grid()->table(), column);
  }
  // Fails the test, naming the caption, when no action has that caption or the action is disabled.
  // A disabled item is reported instead of being triggered to no effect.
  void Trigger(const char* caption) {
    QAction* a = window_->FindAction(QString::fromUtf8(caption));
    ASSERT_TRUE(a) << caption;
    ASSERT_TRUE(a->isEnabled()) << caption;
    a->trigger();
  }

  testing::TempDrawDatabase db_;
  ScriptedPrompter prompter_;
  ScriptedFileDialogs paths_;
  std::unique_ptr<TKelto3DMianFrm> window_;
};

TEST_F(BetListFilesWindowTest, SaveClearOpenAndAppendThroughMenuToolbarButtonsAndKeys) {
  TKelto3DMianFrm& w = *window_;
  // The duplicate 321 goes into the saved file. Opening the file drops it; appending it keeps it.
  w.selection().SetBets({"321", "123", "321"});
  w.Render();

  const fs::path file = schemas() / "mine.txt";
  paths_.Script(file.string());
  // The save asks the dialog once, offering a name built from issue 2024002, then reports the
  // chosen path.
  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(paths_.requests().size(), 1u);
  EXPECT_EQ(paths_.requests()[0].default_name, "排列三第2024002期_直选投注方案.txt");
  EXPECT_EQ(prompter_.texts(), Texts{"方案保存在“" + file.string() + "”"});

  w.selection().Clear();
  w.Render();
  // With the list emptied the filter button goes off; the open below turns it back on.
  EXPECT_FALSE(w.filter_button()->isEnabled());
  paths_.Script(file.string());
  QAction* toolbar_open = nullptr;
  // The open item is looked up by its text among all the window's actions, and the last match is
  // kept.
  for (QAction* a : w.findChildren<QAction*>()) {
    if (a->text() == QStringLiteral("打开方案")) toolbar_open = a;
  }
  ASSERT_TRUE(toolbar_open);
  toolbar_open->trigger();
  // Opening turns the saved 321, 123, 321 into the sorted distinct 123 and 321, numbered " 1" and
  // " 2". The count shows 2 and the amount 4, two per bet.
  EXPECT_EQ(Grid(1), (Texts{"123", "321"}));
  EXPECT_EQ(Grid(0), (Texts{" 1", " 2"}));
  EXPECT_EQ(w.selection_panel()->count_field()->text(), "2");
  EXPECT_EQ(w.selection_panel()->amount_field()->text(), "4");
  EXPECT_TRUE(w.filter_button()->isEnabled());

  paths_.Script(file.string());
  Trigger("添加投注方案");
  // Appending adds the file's three lines as saved, order and duplicate kept, after the two
  // already listed. The appended rows are numbered without the leading space.
  EXPECT_EQ(Grid(1), (Texts{"123", "321", "321", "123", "321"}));
  EXPECT_EQ(Grid(0), (Texts{" 1", " 2", "3", "4", "5"}));

  // The picture buttons under the list: open and save work, the third has no command.
  QPushButton* open_button = nullptr;
  QPushButton* third = nullptr;
  for (QPushButton* b : w.findChildren<QPushButton*>()) {
    if (b->text() == QStringLiteral("打开方案")) open_button = b;
    if (b->text() == QStringLiteral("方案")) third = b;
  }
  ASSERT_TRUE(open_button && third);
  EXPECT_FALSE(third->isEnabled());
  paths_.Script(file.string());
  open_button->click();
  // Opening replaces the five rows with the file's two bets rather than adding to them.
  EXPECT_EQ(Grid(1), (Texts{"123", "321"}));

  // The same bets with other numbers are drawn anew: an append's bare number gives way to the
  // open's spaced one.
  w.selection().SetBets({"123"});
  const fs::path one = schemas() / "one.txt";
  ASSERT_TRUE(text::WriteTextFile(one, {"321"}));
  paths_.Script(one.string());
  Trigger("添加投注方案");
  EXPECT_EQ(Grid(0), (Texts{" 1", "2"}));
  paths_.Script(file.string());
  open_button->click();
  EXPECT_EQ(Grid(1), (Texts{"123", "321"}));
  EXPECT_EQ(Grid(0), (Texts{" 1", " 2"}));
}

TEST_F(BetListFilesWindowTest, PrintFallsBackToTheTextReportAndPrintsToPdf) {
  TKelto3DMianFrm& w = *window_;
  // With no bets, F7 only prompts.
  QTest::keyClick(&w, Qt::Key_F7);
  EXPECT_EQ(prompter_.texts(), Texts{"请先进行投注操作"});
  prompter_.Clear();

  w.selection().SetBets({"123", "456"});
  w.Render();
  // The text-report fallback runs only when no printer is installed. On a machine with a printer,
  // this branch is skipped and only the PDF part is checked.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    const fs::path report = schemas() / "report.txt";
    prompter_.Script(PromptAnswer::kOk);
    paths_.Script(report.string());
    QTest::keyClick(&w, Qt::Key_F7);
    EXPECT_EQ(prompter_.texts(), Texts{"您没有安装打印机,要保存到文本文件吗？"});
    Texts lines;
    ASSERT_TRUE(text::ReadTextFile(report, lines));
    // The report has a title, the issue and game, the bet type and a heading, then a blank line.
    // The bets follow on one line, each followed by two spaces.
    EXPECT_EQ(lines,
              (Texts{"                排列三Zerran投注结果", "投注期号：2024002（排列三）",
                     "投注类型：直选投注", "第2024002期直选投注方案投注清单：", "", "123  456  "}));
  }

  const fs::path pdf = schemas() / "list.pdf";
  paths_.Script(pdf.string());
  Trigger("打印到PDF");
  // The PDF's default name is the list heading used in the report.
  EXPECT_EQ(paths_.requests().back().default_name, "第2024002期直选投注方案投注清单.pdf");
  std::string bytes;
  ASSERT_TRUE(text::ReadFileBytes(pdf, bytes));
  // Only the file's opening "%PDF-" signature is checked, not its pages.
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
}

TEST_F(BetListFilesWindowTest, F3HandsTheListToThePrizeQuery) {
  TKelto3DMianFrm& w = *window_;
  w.selection().SetBets({"123", "456"});
  w.Render();
  Texts issues;
  // The callback runs once the modal query dialog shows. It records the items of the combo box
  // holding exactly two items, then closes the dialog so the key click returns.
  testing::WhenModalShown([&](QWidget* dialog) {
    for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
      if (box->count() == 2)
        issues = {box->itemText(0).toStdString(), box->itemText(1).toStdString()};
    }
    dialog->close();
  });
  QTest::keyClick(&w, Qt::Key_F3);
  // Both issues are handed over, newest first, and no prompt appears on the way.
  EXPECT_EQ(issues, (Texts{"2024002", "2024001"}));
  EXPECT_TRUE(prompter_.prompts().empty());
}

}  // namespace
}  // namespace kelto
