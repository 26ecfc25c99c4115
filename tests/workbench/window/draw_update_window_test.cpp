// The window's side of keeping the draws current: " 数据更新 " against a site on loopback, the
// "开奖数据下载" menu item, and "导入开奖数据..." with a history file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <thread>

#include "cli/draw_server.h"
#include "common/modules.h"
#include "common/program_folder.h"
#include "database/database_path.h"
#include "tests/support/draw_database_fixture.h"
#include "tests/support/test_http_site.h"
#include "workbench/update/draw_update.h"
#include "workbench/update/html_source.h"
#include "workbench/window/main_window.h"
#include "workbench/window/selection_panel.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;
using testing::TestHttpSite;
using V = std::vector<std::string>;

// The database starts with three draws and the busy-update module linked into Bin/Forms. The
// window is built only when a test calls Open, after SoftInfo.xml names the update site.
class DrawUpdateWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolderForTesting(db_.dir());
    ASSERT_TRUE(db_.AddDraws({{2024001, "123"}, {2024002, "456"}, {2024003, "789"}}));
    fs::create_directories(db_.dir() / "Bin" / "Forms");
    fs::create_symlink(KELTO_BUSY_UPDATE_MODULE, db_.dir() / "Bin" / "Forms" / "sBusyUpdate.so");
  }
  void TearDown() override {
    window_.reset();
    SetProgramFolderForTesting({});
  }
  // Rewrites SoftInfo.xml with main_site as MainSite and builds a new window, which replaces and
  // destroys any window an earlier call made.
  TKelto3DMianFrm& Open(const std::string& main_site) {
    std::ofstream(db_.dir() / "Data" / "SoftInfo.xml")
        << "<SoftInfo><Version>9.9.9</Version><MainSite>" << main_site
        << "</MainSite><ForumSite/><StatSite/></SoftInfo>";
    window_ = std::make_unique<TKelto3DMianFrm>(nullptr, &prompter_);
    window_->show();
    return *window_;
  }
  V Issues() const {
    QComboBox* box = window_->selection_panel()->issue_box();
    V issues;
    for (int i = 0; i < box->count(); ++i) issues.push_back(box->itemText(i).toStdString());
    return issues;
  }
  // True while any visible top-level progress dialog exists; used to check that an update or
  // import leaves none behind.
  static bool ProgressShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QProgressDialog*>(w) && w->isVisible()) return true;
    return false;
  }

  testing::TempDrawDatabase db_;
  ScriptedPrompter prompter_;
  std::unique_ptr<TKelto3DMianFrm> window_;
};

TEST_F(DrawUpdateWindowTest, TheUpdateButtonBringsNewDrawsIntoTheIssueList) {
  // A draw server whose database is a few draws ahead of the workbench's.
  const fs::path served = db_.dir() / "served.db";
  {
    // While other lives, the database path names served.db, so the inserts below go into the
    // served database and not the workbench's.
    ScopedDataBasePath other(served);
    ASSERT_TRUE(
        db_.Exec({"INSERT INTO Issue_3D(Issue, Result, R_Time) VALUES"
                  "(2024003, '789', '2024-01-03 20:30:00'),"
                  "(2024004, '012', '2024-01-04 20:30:00'),"
                  "(2024005, '345', '2024-01-05 20:30:00')"}));
  }
  cli::DrawServer server(served, "9.9.9");
  std::string error;
  // Port 0 asks for any free port. Bind returns the port it got, or 0 on failure with the reason
  // in error.
  const int port = server.Bind("127.0.0.1", 0, error);
  ASSERT_NE(port, 0) << error;
  // Listen runs on its own thread so the window's request, made on this thread, can be answered.
  // Stop ends Listen before the join.
  std::thread listener([&server] { server.Listen(); });
  TKelto3DMianFrm& w = Open("http://127.0.0.1:" + std::to_string(port));
  ASSERT_EQ(Issues(), (V{"2024003", "2024002", "2024001"}));
  QAction* button = w.FindAction(QStringLiteral("数据更新"));
  ASSERT_TRUE(button);
  ASSERT_TRUE(button->isEnabled());
  // Set before the update so the checks below show the update's line replacing it.
  w.ShowStatus("过滤完成：剩余 12 注");  // the last filter run's line, judged on the old draws
  button->trigger();
  EXPECT_EQ(prompter_.texts(), V{"数据更新成功！新增 2 期开奖数据。"});
  EXPECT_EQ(w.status_bar()->currentMessage().toStdString(), "数据更新成功！新增 2 期开奖数据。");
  // The two served draws, 2024004 and 2024005, arrive. 2024006 follows as the open issue after the
  // newest draw and is the one chosen.
  EXPECT_EQ(Issues(), (V{"2024006", "2024005", "2024004", "2024003", "2024002", "2024001"}));
  EXPECT_EQ(w.selection_panel()->issue_box()->currentText(), "2024006");
  // After the update no busy cursor stays on and no progress dialog is left shown.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(ProgressShown());
  // Five stored draws have CWH filled after the update: the three old ones and the two new ones.
  EXPECT_EQ(db_.Column("SELECT count(*) AS N FROM Issue_3D WHERE CWH <> ''", "N"), V{"5"});
  server.Stop();
  listener.join();
}

TEST_F(DrawUpdateWindowTest, AFailedUpdateShowsWhyAndRestoresTheCursor) {
  // One case per cause: a site that refuses the connection, and no site at all. Each case opens a
  // fresh window with a cleared prompter and expects only that message.
  const struct {
    std::string site, message;
  } cases[] = {
      {testing::RefusingUrl(), kCannotFetch},
      {"", kNoUpdateSite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.site);
    prompter_.Clear();
    TKelto3DMianFrm& w = Open(c.site);
    w.FindAction(QStringLiteral("开奖数据下载"))->trigger();
    EXPECT_EQ(prompter_.texts(), V{c.message});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A failed update leaves the issue list as it was.
    EXPECT_EQ(Issues(), (V{"2024003", "2024002", "2024001"}));
  }
}

TEST_F(DrawUpdateWindowTest, RefreshingReloadsTheListOnlyWhenTheDatabaseCanBeRead) {
  TKelto3DMianFrm& w = Open("");
  QAction* refresh = w.FindAction(QStringLiteral("刷新彩票期号"));
  ASSERT_TRUE(refresh);
  // Index 2 is 2024001, so the refreshes below show which issue they choose.
  w.selection_panel()->issue_box()->setCurrentIndex(2);
  // A new open issue, seen only once the database is read again.
  ASSERT_TRUE(db_.Exec({"INSERT INTO Issue_3D(Issue, Result) VALUES(2024004, '')"}));
  const fs::path aside = db_.file().string() + ".aside";
  // Moving the file away is what makes the database unreadable for the next refresh.
  fs::rename(db_.file(), aside);
  refresh->trigger();  // the database cannot be read: the list stays, its first item is chosen
  EXPECT_EQ(Issues(), (V{"2024003", "2024002", "2024001"}));
  EXPECT_EQ(w.selection().issue(), "2024003");
  fs::rename(aside, db_.file());
  refresh->trigger();
  // With the file back, the refresh lists the open issue 2024004 and chooses it. Neither refresh
  // prompts.
  EXPECT_EQ(Issues(), (V{"2024004", "2024003", "2024002", "2024001"}));
  EXPECT_EQ(w.selection().issue(), "2024004");
  EXPECT_TRUE(prompter_.prompts().empty());
}

TEST_F(DrawUpdateWindowTest, ImportingAHistoryFileIsAllOrNothing) {
  TKelto3DMianFrm& w = Open("");
  ASSERT_TRUE(w.FindAction(QStringLiteral("导入开奖数据...")));
  const fs::path bad = db_.dir() / "bad.csv";
  std::ofstream(bad) << "2024004,012,2024-01-04\n2024005,34,2024-01-05\n";
  w.ImportDrawFile(bad.string());
  ASSERT_EQ(prompter_.prompts().size(), 1u);
  EXPECT_NE(prompter_.texts()[0].find("第 2 行"), std::string::npos) << prompter_.texts()[0];
  EXPECT_NE(prompter_.texts()[0].find("未导入任何数据"), std::string::npos);
  EXPECT_EQ(Issues(), (V{"2024003", "2024002", "2024001"}));

  prompter_.Clear();
  const fs::path good = db_.dir() / "good.csv";
  // The header row is skipped. 2024004 and 2024005 are new, and features are computed for five
  // draws: the three stored plus the two added.
  std::ofstream(good) << "issue,result,date\n2024004,012,2024-01-04\n2024005,345,2024-01-05\n";
  w.ImportDrawFile(good.string());
  EXPECT_EQ(prompter_.texts(), V{"导入完成：新增 2 期，更新 0 期，计算特征 5 期。"});
  // 2024006 then appears as the open issue above the imported draws.
  EXPECT_EQ(Issues(), (V{"2024006", "2024005", "2024004", "2024003", "2024002", "2024001"}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(ProgressShown());
}

// A file that would change stored results (the other game's history, by mistake) is asked about
// first; "no" leaves the draws as they were.
TEST_F(DrawUpdateWindowTest, ImportingAFileThatChangesStoredResultsAsksFirst) {
  TKelto3DMianFrm& w = Open("");
  const fs::path other = db_.dir() / "other.csv";
  // A file without header or dates. 2024001 and 2024002 differ from the stored 123 and 456,
  // 2024003 matches, and 2024004 is new.
  std::ofstream(other) << "2024001,321\n2024002,654\n2024003,789\n2024004,012\n";
  // Answered "no": the import asks once with yes and no, then says nothing was imported, and every
  // stored result stays as it was.
  prompter_.Script(PromptAnswer::kNo);
  w.ImportDrawFile(other.string());
  ASSERT_EQ(prompter_.prompts().size(), 2u);
  EXPECT_EQ(prompter_.prompts()[0].buttons, PromptButtons::kYesNo);
  EXPECT_NE(prompter_.texts()[0].find("会改动已保存的 2 期开奖号码"), std::string::npos)
      << prompter_.texts()[0];
  EXPECT_EQ(prompter_.texts()[1], "已保存的开奖号码未改动，未导入任何数据。");
  EXPECT_EQ(db_.Column("SELECT Result FROM Issue_3D ORDER BY Issue", "Result"),
            (V{"123", "456", "789"}));

  prompter_.Clear();
  // Answered "yes": one draw is added, two are updated, and features are computed for four.
  prompter_.Script(PromptAnswer::kYes);
  w.ImportDrawFile(other.string());
  EXPECT_EQ(prompter_.texts().back(), "导入完成：新增 1 期，更新 2 期，计算特征 4 期。");
  EXPECT_EQ(db_.Column("SELECT Result FROM Issue_3D WHERE Result <> '' ORDER BY Issue", "Result"),
            (V{"321", "654", "789", "012"}));
  EXPECT_EQ(w.status_bar()->currentMessage().toStdString(),
            "导入完成：新增 1 期，更新 2 期，计算特征 4 期。");
  EXPECT_EQ(prompter_.unanswered(), 0);
}

// A new installation: the first start of the workbench fills the empty draw database from the
// shipped history, and the window opens on its newest draw. With KELTO_SCREENSHOT set the window is
// saved there as a picture.
TEST(FirstStartTest, TheWorkbenchOpensOnTheShippedDraws) {
  // No fixture here: the database starts empty, and the shipped pl3_history.csv is copied into
  // Data for the first start to read.
  testing::TempDrawDatabase db;
  SetProgramFolderForTesting(db.dir());
  fs::create_directories(db.dir() / "Data");
  fs::copy_file(fs::path(KELTO_SOURCE_DIR) / "data" / "pl3_history.csv",
                db.dir() / "Data" / "pl3_history.csv");
  std::ofstream(db.dir() / "Data" / "SoftInfo.xml")
      << "<SoftInfo><Version>1.0.0</Version><MainSite/><ForumSite/><StatSite/></SoftInfo>";
  using Entry = void(HostApplication*);
  // The main module's export is found and called as the launcher does; the call returns only once
  // its modal window closes.
  Entry* entry =
      modules::FindEntryAs<Entry>(KELTO_APP_DIR "/Bin/Forms/KeltoMain.so", "GetMainFormClass");
  ASSERT_TRUE(entry);
  V shown;
  QTimer closer;
  // Every 20 ms the timer looks for an active modal window; finding none, it waits for the next
  // tick.
  closer.setInterval(20);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    // The issue list is told apart by holding more than 7000 items; its first two items are kept
    // for the check.
    for (QComboBox* box : modal->findChildren<QComboBox*>())
      if (box->count() > 7000)
        shown = {box->itemText(0).toStdString(), box->itemText(1).toStdString()};
    if (const char* out = std::getenv("KELTO_SCREENSHOT"))
      modal->grab().save(QString::fromLocal8Bit(out));
    modal->close();
  });
  closer.start();
  HostApplication host{qApp, nullptr, nullptr};
  entry(&host);
  closer.stop();
  SetProgramFolderForTesting({});
  // The expected pair follows the shipped history file as it stands and changes with that file.
  EXPECT_EQ(shown, (V{"2026225", "2026224"}));
}

}  // namespace
}  // namespace kelto
