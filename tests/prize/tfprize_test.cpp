/*
 * Tests the Tfprize window over a temporary draw database with two drawn issues and one not yet
 * drawn. The issue list fills the three digit boxes. The query button fills the grid and shows the
 * summary through a ScriptedPrompter. The summary also takes in the bet type committed in the
 * settings file. The module entry in the built sWinLookup.so opens the window over the caller's
 * list.
 */
#include "prize/tfprize.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLibrary>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/host.h"
#include "common/module_contract.h"
#include "common/program_folder.h"
#include "common/text_file.h"
#include "prize/core/prize_query.h"
#include "tests/support/draw_database_fixture.h"
#include "tests/support/widget_test_helpers.h"

namespace kelto::prize {
namespace {

using kelto::testing::ColumnTexts;
using Texts = std::vector<std::string>;

class TfprizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.AddDraws({{2024001, "123"}, {2024002, "112"}}));
    // Issue 2024003 has no result, so it must not be offered in the issue list.
    ASSERT_TRUE(db_.Exec({"INSERT INTO Issue_3D(Issue) VALUES(2024003)"}));  // not drawn yet
  }

  static Texts Digits(const Tfprize& form) {
    return {form.digit_box(0)->currentText().toStdString(),
            form.digit_box(1)->currentText().toStdString(),
            form.digit_box(2)->currentText().toStdString()};
  }

  kelto::testing::TempDrawDatabase db_;
  ScriptedPrompter prompter_;
  // The form is handed a pointer to this list, which lives as long as the test does.
  const std::vector<std::string> bets_ = {"121", "112", "123", "456"};
};

TEST_F(TfprizeTest, DrawnIssuesNewestFirstWithTheirDigitsInTheBoxes) {
  Tfprize form(&bets_, nullptr, &prompter_);
  ASSERT_EQ(form.issue_list()->count(), 2);
  EXPECT_EQ(form.issue_list()->itemText(0), "2024002");
  // The newest issue, 2024002 with "112", comes first and is selected, and its digits fill the
  // boxes. Choosing another issue refills them.
  EXPECT_EQ(Digits(form), (Texts{"1", "1", "2"}));
  form.issue_list()->setCurrentIndex(1);
  EXPECT_EQ(Digits(form), (Texts{"1", "2", "3"}));
  EXPECT_EQ(form.view_list()->currentText(), "所有奖项");
  // Seven views: all prizes plus the six single classes, with all prizes chosen at the start.
  EXPECT_EQ(form.view_list()->count(), 7);
}

TEST_F(TfprizeTest, QueryFillsTheGridAndShowsTheSummary) {
  Tfprize form(&bets_, nullptr, &prompter_);
  form.query_button()->click();
  EXPECT_EQ(ColumnTexts(form.grid(), 0), (Texts{"1", "2", "3", "4"}));
  EXPECT_EQ(ColumnTexts(form.grid(), 2), (Texts{"命中组三", "命中直选", "命中2位", "命中0位"}));
  EXPECT_EQ(ColumnTexts(form.grid(), 3), (Texts{"320", "1000", "0", "0"}));
  ASSERT_EQ(prompter_.prompts().size(), 1u);
  EXPECT_EQ(prompter_.prompts()[0].title, "系统提示");
  EXPECT_EQ(prompter_.prompts()[0].icon, PromptIcon::kInformation);
  // The prompt shows the same summary that CheckPrizes builds, with each "\r" replaced by "\n".
  EXPECT_EQ(prompter_.prompts()[0].text.rfind("   查询结果   \n\n命中直选:1注;奖金:1000元\n", 0),
            0u);

  // With KELTO_SCREENSHOT set, the window after its query is saved there.
  if (const char* out = std::getenv("KELTO_SCREENSHOT"))
    form.grab().save(QString::fromLocal8Bit(out));

  // Each query starts from an empty grid: view 2 lists only its two rows.
  form.view_list()->setCurrentIndex(2);
  // After the all-prizes query, view 2 shows only "121" and "112", so the grid is cleared before
  // each query.
  form.query_button()->click();
  EXPECT_EQ(ColumnTexts(form.grid(), 1), (Texts{"121", "112"}));
}

TEST_F(TfprizeTest, BoxesChangedByHandAreWhatTheQueryUses) {
  Tfprize form(&bets_, nullptr, &prompter_);
  form.digit_box(0)->setCurrentText("4");
  form.digit_box(1)->setCurrentText("5");
  form.digit_box(2)->setCurrentText("6");
  form.view_list()->setCurrentIndex(1);
  form.query_button()->click();
  // The query uses the digits in the boxes, not the issue's result: 456 is now the direct hit.
  EXPECT_EQ(ColumnTexts(form.grid(), 1), (Texts{"456"}));
  EXPECT_EQ(ColumnTexts(form.grid(), 2), (Texts{"命中单选"}));

  form.digit_box(1)->setCurrentText("");
  form.query_button()->click();
  EXPECT_EQ(form.grid()->rowCount(), 0);
  // With one box empty, the grid is left empty and the kNotADrawnNumber message is shown.
  EXPECT_EQ(prompter_.prompts().back().text, kNotADrawnNumber);
}

TEST_F(TfprizeTest, TheSummaryAddsWhatTheListPaysByTheCommittedBetType) {
  SetProgramFolderForTesting(db_.dir());
  // The settings file commits a direct-type list. It is read when the form is built: the program
  // folder is reset before the query, yet the direct figure still appears.
  ASSERT_TRUE(text::WriteTextFile(db_.dir() / kTempSettingsName,
                                  {"[投注信息]", "[投注类型]", "类型=1", "组选类型=0"}));
  const std::vector<std::string> orders = {"129", "192", "219", "291", "912", "921"};
  Tfprize form(&orders, nullptr, &prompter_);
  SetProgramFolderForTesting({});
  // Takes each character of "912" in turn, one per box.
  for (int p = 0; p < 3; ++p) form.digit_box(p)->setCurrentText(QString(QLatin1Char("912"[p])));
  form.query_button()->click();
  EXPECT_EQ(ColumnTexts(form.grid(), 2),
            (Texts{"命中组六", "命中组六", "命中组六", "命中组六", "命中直选", "命中组六"}));
  ASSERT_EQ(prompter_.prompts().size(), 1u);
  const std::string& summary = prompter_.prompts()[0].text;
  EXPECT_NE(summary.find("奖金总计：1800元"), std::string::npos) << summary;
  // 1800 is the views' total, 1000 + 5 × 160. The list bought as direct pays 1000.
  EXPECT_NE(summary.find("按直选投注计：奖金 1000 元"), std::string::npos) << summary;
}

TEST_F(TfprizeTest, ModuleEntryShowsTheWindowOverTheCallersList) {
  // Loads the built module and looks up its entry by name. The error string explains a failed
  // lookup.
  QLibrary module(QStringLiteral(KELTO_APP_DIR "/Bin/Forms/sWinLookup.so"));
  auto* entry = reinterpret_cast<PrizeEntry*>(module.resolve("GetPrizeFormClass"));
  ASSERT_NE(entry, nullptr) << module.errorString().toStdString();
  std::string caption;
  // The modal window blocks the entry until it closes. The callback records its title and closes
  // it, so the entry can return.
  kelto::testing::WhenModalShown([&](QWidget* dialog) {
    caption = dialog->windowTitle().toStdString();
    dialog->close();
  });
  // Only the application pointer is given. The other two host fields stay null.
  HostApplication host{qApp, nullptr, nullptr};
  entry(&host, &bets_);
  EXPECT_EQ(caption, "中奖查询");
}

}  // namespace
}  // namespace kelto::prize
