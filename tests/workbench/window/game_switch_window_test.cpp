// "彩种" in the workbench window: the setup and the bet list stay, the issue list, the draw time
// and the draws are the chosen game's, and the choice is remembered for the next start.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/game.h"
#include "common/program_folder.h"
#include "common/remembered_game.h"
#include "common/text_file.h"
#include "database/database_path.h"
#include "tests/support/draw_database_fixture.h"
#include "tests/support/widget_test_helpers.h"
#include "workbench/window/bet_grid.h"
#include "workbench/window/filter_tabs.h"
#include "workbench/window/main_window.h"
#include "workbench/window/selection_panel.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

constexpr int kSumRow = 2;  // "和数值"

Texts Items(QComboBox* box) {
  Texts items;
  for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
  return items;
}

class GameSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolderForTesting(db_.dir());
    chosen_ = SetDataBasePath({});  // each game's own file, as the program runs
    ASSERT_TRUE(db_.AddDraws({{2024001, "123"}, {2024002, "456"}, {2024003, "789"}}));
    ASSERT_TRUE(db_.Exec({"UPDATE Issue_3D SET R_Time='2024-01-03 20:30:00' WHERE Issue=2024003",
                          "INSERT INTO Issue_3D(Issue, Result) VALUES(2024004, '')"}));
    std::ofstream(db_.dir() / "Data" / "SoftInfo.xml")
        << "<SoftInfo><Version>9.9.9</Version><MainSite/><ForumSite/><StatSite/></SoftInfo>";
    // 福彩3D has no database yet; its shipped history fills it on the first switch.
    std::ofstream(db_.dir() / "Data" / "fc3d_history.csv", std::ios::binary)
        << "issue,result,date\n2024001,777,2024-02-01\n2024002,888,2024-02-02\n";
  }
  void TearDown() override {
    window_.reset();
    SetCurrentGame(GameId::kPl3);
    SetDataBasePath(chosen_);
    SetProgramFolderForTesting({});
  }
  TKelto3DMianFrm& Open() {
    window_ = std::make_unique<TKelto3DMianFrm>(nullptr, &prompter_, &files_);
    window_->show();
    return *window_;
  }
  Texts GridBets() const { return testing::ColumnTexts(window_->bet_grid()->table(), 1); }
  QString GameLabel() const {
    return window_->status_bar()->findChild<QLabel*>(QStringLiteral("gameLabel"))->text();
  }

  testing::TempDrawDatabase db_;
  fs::path chosen_;
  ScriptedPrompter prompter_;
  ScriptedFileDialogs files_;
  std::unique_ptr<TKelto3DMianFrm> window_;
};

TEST_F(GameSwitchTest, SwitchingKeepsTheSetupAndBetsAndReloadsTheIssues) {
  TKelto3DMianFrm& w = Open();
  SelectionPanel* s = w.selection_panel();
  EXPECT_EQ(Items(s->issue_box()), (Texts{"2024004", "2024003", "2024002", "2024001"}));
  EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" - 排列三")))
      << w.windowTitle().toStdString();
  EXPECT_EQ(GameLabel(), QStringLiteral("彩种：排列三"));
  ASSERT_TRUE(w.FindAction(QStringLiteral("排列三"))->isChecked());

  w.selection().SetSelection(Position::kHundreds, "12");
  w.selection().SetSelection(Position::kTens, "3");
  w.selection().SetSelection(Position::kUnits, "45");
  w.Render();
  w.Generate();
  const Texts bets = GridBets();
  ASSERT_EQ(bets, (Texts{"134", "135", "234", "235"}));
  QTest::mouseClick(w.filter_tabs()->row(kSumRow).enable, Qt::LeftButton);
  ASSERT_TRUE(w.filter_tabs()->row(kSumRow).enable->isChecked());

  w.FindAction(QStringLiteral("福彩3D"))->trigger();
  EXPECT_TRUE(prompter_.prompts().empty()) << prompter_.texts().front();
  // The new game's issues, its open issue chosen, and the draw time from its own draws.
  EXPECT_EQ(Items(s->issue_box()), (Texts{"2024003", "2024002", "2024001"}));
  EXPECT_EQ(w.selection().issue(), "2024003");
  EXPECT_EQ(s->draw_time()->text(), QStringLiteral("开奖时间:2024年02月03日"));
  // The setup and the bet list are as they were, and in ~Temp.ksx for the modules.
  EXPECT_EQ(s->selection_field(Position::kHundreds)->text(), "12");
  EXPECT_EQ(GridBets(), bets);
  EXPECT_TRUE(w.filter_tabs()->row(kSumRow).enable->isChecked());
  Texts temp;
  ASSERT_TRUE(text::ReadTextFile(db_.dir() / "~Temp.ksx", temp));
  EXPECT_NE(std::find(temp.begin(), temp.end(), "第一位(百)=12"), temp.end());
  // Everything that reads draws now reads 福彩3D's.
  EXPECT_EQ(DataBasePath(), db_.dir() / "Data" / "fc3d.db");
  EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" - 福彩3D")))
      << w.windowTitle().toStdString();
  EXPECT_EQ(GameLabel(), QStringLiteral("彩种：福彩3D"));
  EXPECT_TRUE(w.FindAction(QStringLiteral("福彩3D"))->isChecked());
  EXPECT_FALSE(w.FindAction(QStringLiteral("排列三"))->isChecked());
  EXPECT_EQ(RememberedGame(), GameId::kFc3d);
  // KELTO_SCREENSHOT keeps a picture of the window as it shows 福彩3D.
  if (const char* out = std::getenv("KELTO_SCREENSHOT")) {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();  // the pending layout first
    ASSERT_TRUE(w.grab().save(QString::fromLocal8Bit(out)));
  }

  w.FindAction(QStringLiteral("排列三"))->trigger();
  EXPECT_EQ(Items(s->issue_box()), (Texts{"2024004", "2024003", "2024002", "2024001"}));
  EXPECT_EQ(s->draw_time()->text(), QStringLiteral("开奖时间:2024年01月04日"));
  EXPECT_EQ(GridBets(), bets);
  EXPECT_EQ(RememberedGame(), GameId::kPl3);
  // 排列三's draws are untouched by the other game's import.
  EXPECT_EQ(db_.Column("SELECT Result FROM Issue_3D ORDER BY Issue", "Result"),
            (Texts{"123", "456", "789", ""}));
  EXPECT_TRUE(prompter_.prompts().empty());
}

// A game without its shipped history stays empty and says which file is missing; nothing of the
// other game's stays on the screen.
TEST_F(GameSwitchTest, AGameWithoutItsHistoryOpensEmptyAndNamesTheFile) {
  fs::remove(db_.dir() / "Data" / "fc3d_history.csv");
  TKelto3DMianFrm& w = Open();
  w.FindAction(QStringLiteral("福彩3D"))->trigger();
  ASSERT_EQ(prompter_.prompts().size(), 1u);
  EXPECT_NE(prompter_.texts()[0].find((db_.dir() / "Data" / "fc3d_history.csv").string()),
            std::string::npos)
      << prompter_.texts()[0];
  EXPECT_EQ(w.selection_panel()->issue_box()->count(), 0);
  EXPECT_EQ(w.selection_panel()->draw_time()->text(), QStringLiteral("开奖时间:"));
  EXPECT_EQ(GameLabel(), QStringLiteral("彩种：福彩3D"));
}

// The remembered game survives the window: the next window (as the launcher starts it) opens on it.
TEST_F(GameSwitchTest, TheNextStartOpensTheRememberedGame) {
  Open().FindAction(QStringLiteral("福彩3D"))->trigger();
  window_.reset();
  SetCurrentGame(GameId::kPl3);
  std::string bytes;
  ASSERT_TRUE(text::ReadFileBytes(RememberedGamePath(), bytes));
  EXPECT_EQ(bytes, "fc3d\r\n");

  SetCurrentGame(RememberedGame());
  TKelto3DMianFrm& w = Open();
  EXPECT_EQ(Items(w.selection_panel()->issue_box()), (Texts{"2024003", "2024002", "2024001"}));
  EXPECT_TRUE(w.FindAction(QStringLiteral("福彩3D"))->isChecked());
  // A file naming no known game stands for 排列三.
  ASSERT_TRUE(text::WriteFileAtomic(RememberedGamePath(), "ssq\r\n"));
  EXPECT_EQ(RememberedGame(), GameId::kPl3);
}

}  // namespace
}  // namespace kelto
