// The validation window: its run on showing and on the run button, the count it cuts, the saved
// copy, the report file it removes, its messages, the paged view of a big report, and the module
// entry as the workbench calls it.
#include "validation/sBackCheck/checkout_form.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>

#include "common/host.h"
#include "common/modules.h"
#include "common/program_folder.h"
#include "common/short_string.h"
#include "common/text_file.h"
#include "tests/support/draw_database_fixture.h"
#include "tests/support/widget_test_helpers.h"
#include "validation/core/report_file.h"
#include "validation/sBackCheck/report_panel.h"

namespace kelto::validation {
namespace {

namespace fs = std::filesystem;
using kelto::testing::FindChild;
using kelto::testing::TempDrawDatabase;

// Reads the whole file in binary mode, so line endings are kept and a saved copy can be compared
// byte for byte with the report.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The report text as the user sees it, taken from the child browser named "reportBrowser".
QString Shown(QWidget* form) {
  return FindChild<QTextBrowser>(form, "reportBrowser")->toPlainText();
}

// Each test starts from three draws, 2024001 to 2024003, and a settings file with a single sum
// filter. Validating issue 2024004 therefore has exactly three earlier draws to check.
class CheckoutFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With only three draws, any larger count asked for is cut to 3. The first test relies on this
    // when it expects 60 to become 3.
    ASSERT_TRUE(db_.AddDraws({{2024001, "473"}, {2024002, "999"}, {2024003, "073"}}));
    ASSERT_TRUE(
        text::WriteTextFile(db_.dir() / kTempSettingsName,
                            {"[投注信息]", "[过滤]", "和值过滤=K|和值为:10", "[容错设置]"}));
  }
  // The prompter records every message text, and the file dialogs hand back the path given to
  // Script and record each request. Tests read both after acting on the form.
  TempDrawDatabase db_;
  ScriptedPrompter prompter_;
  ScriptedFileDialogs files_;
};

// The run on showing is checked with QTRY_VERIFY, which keeps processing events until the report
// appears.
TEST_F(CheckoutFormTest, RunsWhenShownAndOnEveryPressThenSavesACopyAndRemovesItsFile) {
  const fs::path report = db_.dir() / kReportFile;
  {
    TfCheckout form(db_.dir(), db_.file(), "2024004", prompter_, files_);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("历史验证"));
    auto* count = FindChild<QSpinBox>(&form, "countBox");
    EXPECT_EQ(count->value(), 60);
    EXPECT_EQ(count->maximum(), 32767);
    form.show();
    QTRY_VERIFY(Shown(&form).contains("2024001-473"));
    EXPECT_TRUE(Shown(&form).contains(QStringLiteral("结果统计")));
    // The count box is written back with the number of draws actually validated.
    EXPECT_EQ(count->value(), 3);  // 60 asked, 3 drawn
    EXPECT_TRUE(fs::exists(report));

    // A count of 2 keeps only the two newest draws, so 2024001 must be gone from the report after
    // the button press.
    count->setValue(2);
    QTest::mouseClick(FindChild<QPushButton>(&form, "runButton"), Qt::LeftButton);
    EXPECT_FALSE(Shown(&form).contains("2024001-473"));
    EXPECT_TRUE(Shown(&form).contains("2024002-999"));
    EXPECT_EQ(count->value(), 2);
    EXPECT_FALSE(FindChild<QWidget>(&form, "pageLabel")->isVisible());  // small: shown whole

    // The path is given without a suffix; the saved file is expected as "结果.html", with the suffix
    // added by the form.
    files_.Script((db_.dir() / "结果").string());  // no suffix typed
    QTest::mouseClick(FindChild<QPushButton>(&form, "saveButton"), Qt::LeftButton);
    EXPECT_EQ(Read(db_.dir() / "结果.html"), Read(report));
    EXPECT_TRUE(prompter_.texts().empty());

    // Closing both hides the window and removes the working report file, while the saved copy
    // stays.
    QTest::mouseClick(FindChild<QPushButton>(&form, "closeButton"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(fs::exists(report));
  }
  // The requests are checked after the block, once the form is destroyed.
  ASSERT_EQ(files_.requests().size(), 1u);
  EXPECT_EQ(files_.requests()[0].kind, FileDialogKind::kSave);
  EXPECT_EQ(files_.requests()[0].default_name, "Kelto3DVelkan过滤条件验证结果");
  EXPECT_EQ(DefaultSuffixOfFilters(files_.requests()[0].filters), "html");
  EXPECT_TRUE(fs::exists(db_.dir() / "结果.html"));
}

// RunValidation and SaveReport are called directly, without showing the window. A save into a
// folder that does not exist must produce exactly one message, and that message must name the
// folder.
TEST_F(CheckoutFormTest, AMissingSettingsFileOrAFailedSaveIsToldAndNothingIsLost) {
  TfCheckout form(db_.dir(), db_.file(), "2024004", prompter_, files_);
  form.RunValidation();
  ASSERT_TRUE(prompter_.texts().empty());
  files_.Script((db_.dir() / "missing" / "x.html").string());
  form.SaveReport();
  ASSERT_EQ(prompter_.texts().size(), 1u);
  EXPECT_NE(prompter_.texts()[0].find("missing"), std::string::npos);

  // With the settings file removed, the run fails with a message naming it and disables saving.
  // The report already written is left byte for byte as it was.
  fs::remove(db_.dir() / kTempSettingsName);
  const std::string before = Read(db_.dir() / kReportFile);
  form.RunValidation();
  ASSERT_EQ(prompter_.texts().size(), 2u);
  EXPECT_NE(prompter_.texts()[1].find("~Temp.ksx"), std::string::npos);
  EXPECT_FALSE(FindChild<QPushButton>(&form, "saveButton")->isEnabled());
  EXPECT_EQ(Read(db_.dir() / kReportFile), before);
}

// A window activation reruns the validation with the current count. The count drops from 3 to 2
// here, so the oldest draw must disappear.
TEST_F(CheckoutFormTest, RunsAgainOnActivationButNotOnTheReturnFromItsOwnRun) {
  TfCheckout form(db_.dir(), db_.file(), "2024004", prompter_, files_);
  form.show();
  QTRY_VERIFY(Shown(&form).contains("2024001-473"));
  QApplication::processEvents();
  auto* count = FindChild<QSpinBox>(&form, "countBox");
  count->setValue(2);
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&form, &activate);
  EXPECT_FALSE(Shown(&form).contains("2024001-473")) << "not run again";
  EXPECT_TRUE(Shown(&form).contains("2024002-999"));

  // A run that ends with a message box: the box holds the activation until it closes, and the
  // activation it gives back runs nothing; the next one runs again.
  class BoxPrompter : public Prompter {
   public:
    // Shows and activates its own widget, then processes events, as a message box would. The form
    // therefore sees its window lose and regain activation in the middle of a run.
    PromptAnswer Ask(const Prompt&) override {
      ++told;
      box.show();
      box.activateWindow();
      QApplication::processEvents();
      return PromptAnswer::kOk;
    }
    QWidget box;
    int told = 0;
  } boxes;
  // Without settings, each run of the second form ends in a prompt, so the told counter counts its
  // runs.
  fs::remove(db_.dir() / kTempSettingsName);
  TfCheckout failing(db_.dir(), db_.file(), "2024004", boxes, files_);
  failing.show();
  QTRY_COMPARE(boxes.told, 1);
  QApplication::processEvents();
  boxes.box.hide();
  // The first activation after the box closes is the one handed back by the box and must not run.
  // The second one must run, which raises told to 2.
  QApplication::sendEvent(&failing, &activate);
  EXPECT_EQ(boxes.told, 1);
  QApplication::sendEvent(&failing, &activate);
  EXPECT_EQ(boxes.told, 2);
}

// A report of `draws` draws, each with a relation family of `rows` lines.
ReportOutcome BigReport(const fs::path& file, int draws, int rows) {
  // Issues run newest first from 2024000 + draws down to 2024001, with results alternating "456"
  // and "123". With 300 draws the newest is 2024300-456 and the oldest is 2024001-123.
  std::vector<DrawRecord> history;
  for (int i = 0; i < draws; ++i)
    history.push_back({2024000 + draws - i, i % 2 ? "123" : "456", "", "", "", ""});
  std::string family = "关联过滤=";
  // Each relation line uses a sum of i % 28, so the sums cycle through 0 to 27.
  for (int i = 0; i < rows; ++i) family += "I|F|和值=" + std::to_string(i % 28) + "T|K:百位=1;";
  ValidationPlan plan({"和值过滤=K|和值为:6", family});
  // The validated issue is the one after the newest draw, and every draw is checked.
  return WriteReportFile(file, plan, DrawHistory(std::move(history)), 2024001 + draws, draws);
}

// The report is more than four pages long. The first page must show the statistics headings before
// the newest draw, and its HTML must stay within eight page sizes.
TEST(ReportPanel, ABigReportIsShownInPagesUnderItsStatistics) {
  const fs::path file = fs::temp_directory_path() / "kelto_panel_pages.html";
  const ReportOutcome written = BigReport(file, 300, 40);
  ASSERT_TRUE(written.written);
  ASSERT_GT(written.index.size, 4 * kReportPageBytes);

  ReportPanel panel;
  panel.show();
  panel.ShowReport(file, written.index);
  EXPECT_TRUE(FindChild<QWidget>(&panel, "pageLabel")->isVisible());
  EXPECT_TRUE(FindChild<QWidget>(&panel, "openInBrowser")->isVisible());
  EXPECT_GE(panel.page_count(), 4);
  QTextBrowser* browser = FindChild<QTextBrowser>(&panel, "reportBrowser");
  const QString first = browser->toPlainText();
  EXPECT_LT(first.indexOf(QStringLiteral("历史验证统计报告")), first.indexOf("2024300-456"));
  EXPECT_LT(first.indexOf(QStringLiteral("被校验投注")), first.indexOf("2024300-456"));
  EXPECT_LE(static_cast<std::uint64_t>(browser->toHtml().size()), 8 * kReportPageBytes);
  auto* next = FindChild<QPushButton>(&panel, "nextPage");
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(panel.page(), 1);
  EXPECT_FALSE(browser->toPlainText().contains("2024300-456"));
  // The last page holds the oldest draw, 2024001-123, and leaves the next button disabled.
  panel.ShowPage(panel.page_count() - 1);
  EXPECT_FALSE(next->isEnabled());
  EXPECT_FALSE(browser->toPlainText().contains("2024300-456"));
  EXPECT_TRUE(browser->toPlainText().contains("2024001-123"));
  fs::remove(file);
}

// With 1500 relation lines plus the sum filter, a draw has 1501 conditions. Such a table is larger
// than a page, so it is shown as one line with its counts instead of its "I|F|" rows.
TEST(ReportPanel, ADrawTableBeyondAPageIsNamedWithItsCountsInsteadOfLaidOut) {
  const fs::path file = fs::temp_directory_path() / "kelto_panel_outsized.html";
  const ReportOutcome written = BigReport(file, 3, 1500);
  ASSERT_TRUE(written.written);
  ReportPanel panel;
  panel.ShowReport(file, written.index);
  EXPECT_EQ(panel.page_count(), 1);
  const QString shown = FindChild<QTextBrowser>(&panel, "reportBrowser")->toPlainText();
  EXPECT_TRUE(shown.contains("2024003-456"));
  EXPECT_TRUE(shown.contains(QStringLiteral("1501 个条件，错 ")));
  EXPECT_FALSE(shown.contains("I|F|"));
  fs::remove(file);
}

// Loads the built module by file path and entry name, with the program folder pointed at the test
// database's folder.
TEST_F(CheckoutFormTest, TheModuleEntryShowsTheWindowOverTheProgramFolder) {
  SetProgramFolderForTesting(db_.dir());
  using Entry = void(HostApplication*, const ShortString*);
  auto* entry = modules::FindEntryAs<Entry>(
      fs::path(KELTO_APP_DIR) / "Bin" / "Forms" / "sBackCheck.so", "GetCheckOutFrm");
  ASSERT_NE(entry, nullptr);
  QString seen;
  bool report_there = false;
  // Runs while the modal window is open. It records the title and whether the report file exists,
  // then closes the window so the entry call can return.
  testing::WhenModalShown([&](QWidget* dialog) {
    QTRY_VERIFY(Shown(dialog).contains("2024003-073"));
    seen = dialog->windowTitle();
    report_there = fs::exists(db_.dir() / kReportFile);
    QTest::mouseClick(FindChild<QPushButton>(dialog, "closeButton"), Qt::LeftButton);
  });
  HostApplication host{qApp, nullptr, nullptr};
  const ShortString issue = ShortString::FromUtf8("2024004");
  entry(&host, &issue);
  EXPECT_EQ(seen, QStringLiteral("历史验证"));
  EXPECT_TRUE(report_there);
  EXPECT_FALSE(fs::exists(db_.dir() / kReportFile));
}

}  // namespace
}  // namespace kelto::validation
