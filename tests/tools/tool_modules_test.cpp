// The stake calculator and the about box as their windows, and every statistics and tool entry as
// the workbench loads it from the program folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/file_dialogs.h"
#include "common/module_contract.h"
#include "common/program_folder.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "tests/support/draw_database_fixture.h"
#include "tests/support/widget_test_helpers.h"
#include "tools/sInfoBox/about_form.h"
#include "tools/sStakeCalc/stake_calc_form.h"
#include "ui/screen_fit.h"
#include "workbench/host/module_calls.h"
#include "workbench/selection/bet_list.h"
#include "workbench/tools/about_facts.h"
#include "workbench/window/main_window.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Sets a spin box found by its object name; FindChild records a failure naming it when the form
// has no such child.
void Set(QWidget* form, const char* name, int value) {
  testing::FindChild<QSpinBox>(form, name)->setValue(value);
}

// Drives the stake calculator through its widgets: a 组六 plan for 20 bets over 5 issues with a 50%
// minimum profit rate and multiples capped at 4, then its export through scripted dialogs, a
// failed export and a plan by profit per hit.
TEST(StakeCalcFormTest, PlansStopsAndExportsWhatItShows) {
  ScriptedFileDialogs files;
  ScriptedPrompter prompter;
  tools::TStakeCalcForm form(nullptr, &files, &prompter);
  auto* type = testing::FindChild<QComboBox>(&form, "betType");
  // Picking the bet type alone sets the prize per hit, which the next line checks as 160.
  type->setCurrentIndex(type->findText("组六"));
  EXPECT_EQ(testing::FindChild<QSpinBox>(&form, "prizePerHit")->value(), 160);
  Set(&form, "betsPerIssue", 20);
  Set(&form, "issues", 5);
  Set(&form, "minProfitRate", 50);
  Set(&form, "maxMultiple", 4);
  testing::FindChild<QPushButton>(&form, "calculateButton")->click();

  auto* table = testing::FindChild<QTableWidget>(&form, "planTable");
  // Column 1 holds each issue's multiple. Only four rows appear because the fifth issue would need
  // 5 times, above the cap of 4, as the message then says.
  EXPECT_EQ(testing::ColumnTexts(table, 1), (Lines{"1", "1", "2", "3"}));
  EXPECT_EQ(testing::ColumnTexts(table, 6)[3], "71.43%");
  EXPECT_EQ(testing::FindChild<QLabel>(&form, "message")->text(),
            "第5期需要5倍，超过最大倍数4倍，无法达到目标；计划只到第4期。");

  QTemporaryDir dir;
  const QString path = dir.filePath("plan.txt");
  // Queues the path the scripted dialog hands back to the next save request, so the export writes
  // into the temporary folder.
  files.Script(path.toStdString());
  testing::FindChild<QPushButton>(&form, "exportButton")->click();
  // Exactly one save dialog was asked for, starting in the program folder's Schemas folder with a
  // suggested name and a text filter.
  EXPECT_EQ(files.requests(),
            (std::vector<FileDialogRequest>{{FileDialogKind::kSave, "导出倍投计划",
                                             (ProgramFolder() / "Schemas").string(), "倍投计划.txt",
                                             "文本文件 (*.txt)", ""}}));
  EXPECT_EQ(prompter.prompts(), std::vector<Prompt>{});
  EXPECT_EQ(testing::FindChild<QStatusBar>(&form, "statusBar")->currentMessage(),
            QStringLiteral("倍投计划保存在“%1”").arg(path));
  Lines lines;
  ASSERT_TRUE(text::ReadTextFile(path.toStdString(), lines));
  // The file holds the lines StakePlanLines builds from the form's current input and plan, so the
  // export matches what the window shows.
  EXPECT_EQ(lines, tools::StakePlanLines(form.Input(), form.plan()));
  std::string bytes;
  ASSERT_TRUE(text::ReadFileBytes(path.toStdString(), bytes));
  // The raw bytes show that the lines end in CR LF.
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);

  // A folder that cannot be written to is told, not passed over.
  EXPECT_FALSE(form.ExportPlan(dir.filePath("no/such/folder/plan.txt")));
  // The earlier export raised no prompt, so this single one comes from the write failure.
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_TRUE(prompter.prompts()[0].text.starts_with("无法写入文件 "))
      << prompter.prompts()[0].text;

  testing::FindChild<QRadioButton>(&form, "byProfit")->click();
  Set(&form, "minProfit", 0);
  // Calculate is called directly here; with a profit of 0 per hit as the target, the plan comes
  // out complete.
  form.Calculate();
  EXPECT_EQ(form.Input().target, tools::StakeTarget::kProfitPerHit);
  EXPECT_TRUE(form.plan().complete);
}

TEST(AboutBoxTest, TellsTheVersionTheDrawsAndTheFolder) {
  testing::TempDrawDatabase db;
  // With the program folder pointed at the temporary one, GatherAboutFacts reads this database and
  // Data/SoftInfo.xml.
  SetProgramFolderForTesting(db.dir());
  ASSERT_TRUE(db.AddDraws({{2024001, "123"}, {2024002, "456"}, {2024003, "789"}}));
  std::ofstream(db.dir() / "Data" / "SoftInfo.xml")
      << "<SoftInfo><Version>2.1.0</Version><MainSite/><ForumSite/><StatSite/></SoftInfo>";
  const tools::AboutFacts facts = tools::GatherAboutFacts();
  EXPECT_EQ(facts.version, "2.1.0");
  EXPECT_EQ(facts.draw_count, "3");
  EXPECT_EQ(facts.newest_issue, "2024003");
  tools::TAboutForm form(nullptr, facts);
  const QString text = form.text()->text();
  EXPECT_TRUE(text.contains("版本：2.1.0"));
  EXPECT_TRUE(text.contains("开奖数据：3期，最新期号 2024003"));
  EXPECT_TRUE(text.contains(QString::fromStdString(db.dir().string())));
  EXPECT_TRUE(text.contains("SQLite  公有领域 (public domain)"));
  EXPECT_TRUE(text.contains("cpp-httplib  MIT"));
  // Cleared before the test ends so that later tests do not resolve paths into this folder, which
  // the fixture then deletes.
  SetProgramFolderForTesting({});

  const tools::AboutFacts none{};
  // Facts built by default turn the second line into the notice that the database could not be
  // read.
  EXPECT_EQ(tools::AboutLines(none)[1], "开奖数据：无法读取数据库");
}

// The real modules, linked into a program folder with a few draws, loaded by their menu items.
class ToolModulesTest : public ::testing::Test {
 protected:
  // db_ already points the draw database at the temporary folder. Here the program folder follows
  // it, three draws and a SoftInfo.xml are added, and three built modules are linked under
  // Bin/Forms so they load from there.
  void SetUp() override {
    SetProgramFolderForTesting(db_.dir());
    ASSERT_TRUE(db_.AddDraws({{2024001, "123"}, {2024002, "456"}, {2024003, "111"}}));
    std::ofstream(db_.dir() / "Data" / "SoftInfo.xml")
        << "<SoftInfo><Version>1.0.0</Version><MainSite/><ForumSite/><StatSite/></SoftInfo>";
    const fs::path forms = db_.dir() / "Bin" / "Forms";
    fs::create_directories(forms);
    for (const char* module : {"sCharts", "sStakeCalc", "sInfoBox"}) {
      fs::create_symlink(fs::path(KELTO_APP_DIR) / "Bin" / "Forms" / (std::string(module) + ".so"),
                         forms / (std::string(module) + ".so"));
    }
  }
  // Only the program folder is reset here; db_'s destructor then restores the previous database
  // path and removes the folder.
  void TearDown() override { SetProgramFolderForTesting({}); }

  // Runs `open`, closes the modal window it shows and returns that window's object name.
  // The comparison window's line on kept draws, as the last one opened showed it.
  static inline QString kept_;
  // Whether the last window opened fitted the free area of its screen, and its bets per issue
  // (the stake calculator's).
  static inline bool fitted_ = false;
  // These are static because the static OpenedForm's callback writes them. kept_ is cleared on
  // each call, but bets_per_issue_ keeps an earlier window's value when the window has no
  // betsPerIssue box.
  static inline int bets_per_issue_ = 0;

  // The callback is armed before open() runs because open blocks in the dialog's event loop. The
  // polling timer finds the modal window, records its name, kept line, fit and bets, and closes
  // it. That lets open return with shown filled.
  static std::string OpenedForm(const std::function<void()>& open) {
    std::string shown;
    kept_.clear();
    testing::WhenModalShown([&shown](QWidget* dialog) {
      shown = dialog->objectName().toStdString();
      if (auto* kept = dialog->findChild<QLabel*>("kept")) kept_ = kept->text();
      const QRect free = dialog->screen()->availableGeometry();
      // The window plus the frame allowance must fit inside the screen's available geometry in
      // both directions.
      fitted_ = dialog->width() + ui::kFrameAllowance.width() <= free.width() &&
                dialog->height() + ui::kFrameAllowance.height() <= free.height();
      if (auto* bets = dialog->findChild<QSpinBox*>("betsPerIssue"))
        bets_per_issue_ = bets->value();
      dialog->close();
    });
    open();
    return shown;
  }

  testing::TempDrawDatabase db_;
  HostApplication host_{qApp, nullptr, nullptr};
};

TEST_F(ToolModulesTest, EveryEntryLoadsAndShowsItsWindow) {
  const struct {
    const ModuleSpec& spec;
    const char* form;
  } cases[] = {
      {manifest::kTrendCharts, "TTrendChartForm"},
      {manifest::kHistoryStatistics, "TStatisticsForm"},
      {manifest::kStakeCalculator, "TStakeCalcForm"},
      {manifest::kAboutBox, "TAboutForm"},
  };
  for (const auto& c : cases) {
    bool called = false;
    // called keeps CallModule's result, so a failed call and a wrong window show up as separate
    // failures.
    EXPECT_EQ(OpenedForm([&] { called = CallModule(c.spec, &host_); }), c.form);
    EXPECT_TRUE(called) << c.spec.entry;
    // The trend chart asks for more than a small screen has.
    EXPECT_TRUE(fitted_) << c.form;
  }
  // Called without the workbench, nothing saved ~Temp.ksx: the comparison says so.
  const BetList bets({"123", "111"});
  EXPECT_EQ(OpenedForm([&] { EXPECT_TRUE(CallCompare(&host_, bets)); }), "TCompareForm");
  EXPECT_TRUE(kept_.startsWith("全对期数：无法读取当前过滤设置 ")) << kept_.toStdString();
}

TEST_F(ToolModulesTest, TheWorkbenchMenusOpenTheModulesNotWebPages) {
  ScriptedPrompter prompter;
  // The workbench window, with a scripted prompter that records every prompt so the end of the
  // test can check there were none.
  TKelto3DMianFrm window(nullptr, &prompter);
  // Three bets are selected before the window shows, and the stake calculator later takes its bets
  // per issue from this list.
  window.selection().SetBets({"123", "456", "789"});
  window.Render();
  window.show();
  const std::pair<const char*, const char*> items[] = {
      {"图表统计", "TTrendChartForm"}, {"历史数据统计", "TStatisticsForm"},
      {"数据对比", "TCompareForm"},    {"倍投计算器", "TStakeCalcForm"},
      {"关于...", "TAboutForm"},
  };
  for (const auto& [caption, form] : items) {
    // Actions are looked up by their caption text; a missing one stops the test at once.
    QAction* action = window.FindAction(QString::fromUtf8(caption));
    ASSERT_TRUE(action) << caption;
    EXPECT_EQ(OpenedForm([&] { action->trigger(); }), form) << caption;
    EXPECT_TRUE(fitted_) << caption;
    // Only the stake calculator has the betsPerIssue box, so the value is checked just for that
    // window.
    if (std::string_view(form) == "TStakeCalcForm") {
      EXPECT_EQ(bets_per_issue_, 3);  // the list's
    }
    if (std::string_view(form) == "TCompareForm") {
      // The menu saved the window's setup first, so the comparison validated it over the 3 draws.
      EXPECT_TRUE(fs::is_regular_file(db_.dir() / kTempSettingsName));
      EXPECT_TRUE(kept_.startsWith("按当前过滤设置，这3期中有")) << kept_.toStdString();
    }
  }
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});  // no "site not configured" box
}

}  // namespace
}  // namespace kelto
