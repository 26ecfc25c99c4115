// The workbench's "历史验证" button: it saves the setup to ~Temp.ksx and hands its issue to the
// validation module, which validates the draws before that issue.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>

#include "common/game.h"
#include "common/program_folder.h"
#include "common/text_file.h"
#include "database/database_path.h"
#include "tests/support/draw_database_fixture.h"
#include "tests/support/widget_test_helpers.h"
#include "workbench/window/filter_tabs.h"
#include "workbench/window/main_window.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;

TEST(WorkbenchCheckOut, TheButtonSavesTheSetupAndValidatesTheDrawsBeforeTheChosenIssue) {
  testing::TempDrawDatabase db;
  ASSERT_TRUE(db.AddDraws({{2024001, "123"}, {2024002, "456"}, {2024003, "789"}}));
  SetProgramFolderForTesting(db.dir());
  fs::create_directories(db.dir() / "Bin" / "Forms");
  fs::create_symlink(fs::path(KELTO_APP_DIR) / "Bin" / "Forms" / "sBackCheck.so",
                     db.dir() / "Bin" / "Forms" / "sBackCheck.so");
  {
    ScriptedPrompter prompter;
    TKelto3DMianFrm window(nullptr, &prompter);
    window.show();
    QPushButton* button = nullptr;
    for (QPushButton* b : window.findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("历史验证")) button = b;
    ASSERT_NE(button, nullptr);
    // The sum range row (0 to 27) switched on: every draw gets one right item.
    QCheckBox* sum_row = window.filter_tabs()->row(2).enable;
    sum_row->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sum_row, Qt::Key_Space);

    QString shown;
    std::vector<std::string> settings;
    testing::WhenModalShown([&](QWidget* dialog) {
      auto* browser = testing::FindChild<QTextBrowser>(dialog, "reportBrowser");
      QTRY_VERIFY_WITH_TIMEOUT(browser->toPlainText().contains(QStringLiteral("结果统计")), 5000);
      shown = browser->toPlainText();
      text::ReadTextFile(db.dir() / "~Temp.ksx", settings);
      QTest::mouseClick(testing::FindChild<QPushButton>(dialog, "closeButton"), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // The workbench stands on its newest issue, 2024003: the two draws before it are validated.
    EXPECT_TRUE(shown.contains("2024002-456"));
    EXPECT_TRUE(shown.contains("2024001-123"));
    EXPECT_TRUE(shown.contains(QStringLiteral("和数值:0-27")));
    EXPECT_FALSE(shown.contains("2024003-789"));
    EXPECT_NE(std::find(settings.begin(), settings.end(), "[过滤]"), settings.end());
    EXPECT_FALSE(fs::exists(db.dir() / "~HistoryCheck.html"));
  }
  SetProgramFolderForTesting({});
}

// The module holds its own copy of the database layer, yet it validates the draws of the game the
// workbench chose, and its heading names that game.
TEST(WorkbenchCheckOut, TheModuleReadsTheChosenGamesDraws) {
  testing::TempDrawDatabase db;
  SetProgramFolderForTesting(db.dir());
  const fs::path chosen = SetDataBasePath({});
  ASSERT_TRUE(db.AddDraws({{2024001, "123"}, {2024002, "456"}}));  // 排列三's
  std::ofstream(db.dir() / "Data" / "fc3d_history.csv", std::ios::binary)
      << "2024001,777,2024-02-01\n2024002,888,2024-02-02\n";
  fs::create_directories(db.dir() / "Bin" / "Forms");
  fs::create_symlink(fs::path(KELTO_APP_DIR) / "Bin" / "Forms" / "sBackCheck.so",
                     db.dir() / "Bin" / "Forms" / "sBackCheck.so");
  {
    ScriptedPrompter prompter;
    TKelto3DMianFrm window(nullptr, &prompter);
    window.show();
    window.SwitchGame(GameId::kFc3d);
    ASSERT_TRUE(prompter.prompts().empty()) << prompter.texts().front();
    QCheckBox* sum_row = window.filter_tabs()->row(2).enable;  // 0 to 27: every draw listed
    sum_row->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sum_row, Qt::Key_Space);
    QString shown, heading;
    testing::WhenModalShown([&](QWidget* dialog) {
      auto* browser = testing::FindChild<QTextBrowser>(dialog, "reportBrowser");
      QTRY_VERIFY_WITH_TIMEOUT(browser->toPlainText().contains(QStringLiteral("结果统计")), 5000);
      shown = browser->toPlainText();
      for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral("历史数据校验"))) heading = label->text();
      QTest::mouseClick(testing::FindChild<QPushButton>(dialog, "closeButton"), Qt::LeftButton);
    });
    window.CheckOut();
    EXPECT_TRUE(shown.contains("2024002-888")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("2024001-777"));
    EXPECT_FALSE(shown.contains("2024001-123"));
    EXPECT_TRUE(heading.contains(QStringLiteral("福彩3D"))) << heading.toStdString();
  }
  SetCurrentGame(GameId::kPl3);
  SetDataBasePath(chosen);
  SetProgramFolderForTesting({});
}

}  // namespace
}  // namespace kelto
