#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/program_folder.h"
#include "common/quoted_input.h"
#include "common/text_file.h"
#include "database/draw_history_reader.h"
#include "engine/statistic_expansion.h"
#include "tests/cli/kelto_run.h"
#include "tests/support/draw_database_fixture.h"
#include "workbench/filterrun/filter_run.h"
#include "workbench/settings/settings_session.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class FilterCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(db.AddDraws(testing::GeneratedDraws(40))); }
  int Run(Lines args) {
    out.str("");
    err.str("");
    const cli::KeltoRun r = cli::Kelto("filter", std::move(args));
    out.str(r.out);
    err.str(r.err);
    return r.code;
  }
  fs::path Write(const std::string& name, const Lines& lines) {
    const fs::path p = db.dir() / name;
    EXPECT_TRUE(text::WriteTextFile(p, lines));
    return p;
  }
  // The settings file of the example: issue, selections, a sum range and a tolerated kill row.
  Lines Settings(const std::string& range) {
    return {"[投注信息]",
            "投注期号=2020041",
            "投注数量=0",
            "投注金额=0",
            "[投注号码]",
            "第一位(百)=0123456789",
            "第二位(十)=0123456789",
            "第三位(个)=0123456789",
            "[投注类型]",
            "类型=1",
            "组选类型=0",
            "[容错]",
            "总容错=Y",
            "Min=0",
            "Max=1",
            "[过滤]",
            "常规过滤=和数值:" + range + ";",
            "合值过滤=K|和尾值:1,3,5",
            "杀号过滤=杀百位:0;",
            "[容错设置]",
            "设置容错=杀百位|"};
  }

  testing::TempDrawDatabase db;
  std::ostringstream out, err;
};

TEST_F(FilterCommandTest, GivesTheSurvivorsTheWorkbenchWouldShow) {
  const fs::path ksx = Write("a.ksx", Settings("10-12"));
  ASSERT_EQ(Run({"--settings", ksx.string()}), 0) << err.str();

  // The same file through the window's models: load, generate, run.
  NumberSelection selection;
  FilterPanel panel;
  selection.SetIssueList({"2020041", "2020040"});
  SettingsSession session(selection, panel, db.dir() / "~Temp.ksx");
  ASSERT_TRUE(session.Load(ksx));
  ScriptedPrompter prompter;
  ASSERT_TRUE(session.GenerateAndCommit(prompter));
  const std::optional<DrawHistory> history = DrawHistoryReader(db.file()).AllBefore(2020041);
  ASSERT_TRUE(history);
  RunFilter(selection, panel, *history, prompter);
  std::string expected;
  for (const std::string& bet : selection.bets()) expected += bet + "\n";
  EXPECT_EQ(out.str(), expected);
  // Sums 10-12 with tails 1, 3 or 5 are 11 only; the hundreds 0 kill is tolerated once.
  EXPECT_NE(out.str().find("029\n"), std::string::npos);
  EXPECT_NE(out.str().find("911\n"), std::string::npos);
  EXPECT_EQ(out.str().find("127\n"), std::string::npos);
  EXPECT_EQ(err.str(), "");
}

TEST_F(FilterCommandTest, BetsFileIssueOptionAndOutputFile) {
  const fs::path ksx = Write("a.ksx", Settings("10-12"));
  const fs::path bets = Write("bets.txt", {"911", "  029 ", "", "127", "abc"});
  const fs::path result = db.dir() / "out.txt";
  ASSERT_EQ(Run({"--settings", ksx.string(), "--bets", bets.string(), "--issue", "2020030", "--out",
                 result.string()}),
            0)
      << err.str();
  std::string bytes;
  ASSERT_TRUE(text::ReadFileBytes(result, bytes));
  EXPECT_EQ(bytes, "911\r\n029\r\n");
  EXPECT_EQ(out.str(), "");
  // The scheme reader leaves "abc" out and says so, as the workbench does.
  EXPECT_EQ(err.str(), "kelto filter: " + text::QuotedInput(bets.string()) +
                           ": skipped 1 line(s) that are not three-digit bets\n");
}

// Every removed bet on a line of its own with the rows and lines that removed it, in the order the
// run met them; the survivors go to --out only.
TEST_F(FilterCommandTest, ExplainNamesTheReasonsOfEveryRemovedBet) {
  const fs::path ksx = Write("a.ksx", Settings("10-12"));
  const fs::path bets = Write("bets.txt", {"911", "127", "029", "037", "999"});
  const fs::path result = db.dir() / "out.txt";
  ASSERT_EQ(Run({"--settings", ksx.string(), "--bets", bets.string(), "--explain", "--out",
                 result.string()}),
            0)
      << err.str();
  EXPECT_EQ(out.str(),
            "127\t合值过滤:K\\|和尾值:1,3,5\n"
            "037\t杀百位:0(0)|合值过滤:K\\|和尾值:1,3,5\n"
            "999\t和数值:10-12(27)\n");
  std::string bytes;
  ASSERT_TRUE(text::ReadFileBytes(result, bytes));
  EXPECT_EQ(bytes, "911\r\n029\r\n");
}

TEST_F(FilterCommandTest, RunMessagesGoToStderr) {
  // A reversed range would filter on nothing: the run is refused.
  const fs::path ksx = Write("a.ksx", Settings("20-10"));
  ASSERT_EQ(Run({"--settings", ksx.string()}), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "和数值选项错误，左边数值不能大于右边数值！\n");

  Lines no_units = Settings("10-12");
  no_units[7] = "第三位(个)=";
  ASSERT_EQ(Run({"--settings", Write("b.ksx", no_units).string()}), 1);
  EXPECT_EQ(err.str(), "请选择个位数！\n");
}

TEST_F(FilterCommandTest, UnreadableInputsExitWithTwo) {
  const fs::path ksx = Write("a.ksx", Settings("10-12"));
  const std::pair<const char*, Lines> cases[] = {
      {"no settings", {}},
      {"missing settings file", {"--settings", (db.dir() / "none.ksx").string()}},
      {"missing bets file", {"--settings", ksx.string(), "--bets", (db.dir() / "no.txt").string()}},
      {"missing database", {"--settings", ksx.string(), "--db", (db.dir() / "no.db").string()}},
      {"issue not a number", {"--settings", ksx.string(), "--issue", "abc"}},
      {"unknown option", {"--settings", ksx.string(), "--fast"}},
  };
  for (const auto& [name, args] : cases) {
    EXPECT_EQ(Run(args), 2) << name;
    const std::string message = err.str();
    EXPECT_FALSE(message.empty()) << name;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << name << ": " << message;
  }
}

// Statistical lines past the run's bound are cut with a notice on stderr, and the run goes on.
TEST_F(FilterCommandTest, StatisticalLinesPastTheBoundAreCutAndTheRunGoesOn) {
  Lines settings = Settings("0-27");
  std::string super = "超级过滤=";
  for (int i = 0; i < 300; ++i) super += "I|C|前二=所有,C|后二=所有T|K:8000Q两码:0%-100%;";
  settings.insert(settings.end() - 2, super);
  ASSERT_EQ(Run({"--settings", Write("big.ksx", settings).string()}), 0) << err.str();
  EXPECT_EQ(err.str(), "系统提示: " + ExpansionLimitNotice() + "\n");
  EXPECT_FALSE(out.str().empty());
}

// A file the loader would pass over is refused; unknown keys are named; bets must be three digits.
TEST_F(FilterCommandTest, WrongFilesAreRefusedOrWarnedAbout) {
  const std::string utf8 = "[投注信息]\r\n投注期号=2020041\r\n[过滤]\r\n和值过滤=K|和值:1\r\n";
  const fs::path raw = db.dir() / "utf8.ksx";
  std::ofstream(raw, std::ios::binary) << utf8;  // UTF-8 bytes read as GBK: no section is known
  EXPECT_EQ(Run({"--settings", raw.string()}), 2);
  EXPECT_NE(err.str().find("is not a settings file"), std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(Run({"--settings", Write("none.ksx", {"a=b", "c=d"}).string()}), 2);

  Lines typo = Settings("10-12");
  typo.insert(typo.begin() + 2, "投注其号=2020041");
  typo.insert(typo.begin() + 3, "\x1b[2J=1");
  ASSERT_EQ(Run({"--settings", Write("typo.ksx", typo).string()}), 0);
  EXPECT_EQ(err.str(),
            "kelto filter: warning: line 3: unknown key '投注其号' is ignored\n"
            "kelto filter: warning: line 4: unknown key '\\x1b[2J' is ignored\n");

  const fs::path ksx = Write("a.ksx", Settings("0-27"));
  const fs::path bets = Write("bets.txt", {"911", "abc", "1234", "", " 029 ", "12", "9a1"});
  ASSERT_EQ(Run({"--settings", ksx.string(), "--bets", bets.string(), "--issue", "2020030"}), 0);
  EXPECT_EQ(out.str().find("abc"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("1234"), std::string::npos) << out.str();
  EXPECT_NE(err.str().find("skipped 4 line(s) that are not three-digit bets"), std::string::npos)
      << err.str();
}

// The run's history: the open issue is never part of it, draws missing their characteristics get
// them first, and a database that can neither give nor complete them is refused.
TEST_F(FilterCommandTest, TheHistoryIsCompleteOrTheRunIsRefused) {
  // The fixture stores draws without characteristics, as an import cut short by an old version did.
  ASSERT_TRUE(db.Exec({"INSERT INTO Issue_3D(Issue, Result) VALUES(2020041, '')"}));
  Lines settings = Settings("0-27");
  settings[1] = "投注期号=2020042";
  const fs::path ksx = Write("a.ksx", settings);
  ASSERT_EQ(Run({"--settings", ksx.string()}), 0) << err.str();  // fills every characteristic
  const std::string filled = out.str();
  EXPECT_EQ(db.Column("SELECT count(*) AS N FROM Issue_3D WHERE CWH IS NULL OR CWH=''", "N"),
            Lines{"1"});  // the open issue only

  // Beyond the open issue the same drawn issues are read.
  for (const char* issue : {"2020043", "99999999"}) {
    ASSERT_EQ(Run({"--settings", ksx.string(), "--issue", issue}), 0) << err.str();
    EXPECT_EQ(out.str(), filled) << issue;
  }

  // Characteristics lost again while another program holds the write lock: refused.
  ASSERT_TRUE(db.Exec({"UPDATE Issue_3D SET CWH='' WHERE Issue > 2020030"}));
  {
    T_SQLExecute other_writer;
    ASSERT_TRUE(other_writer.BeginTransaction());
    EXPECT_EQ(Run({"--settings", ksx.string()}), 2);
    EXPECT_NE(err.str().find("have no characteristics"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
  }
  const std::pair<const char*, std::string> broken[] = {
      {"not a database", Write("text.db", {std::string(4096, 'x')}).string()},
      {"no such table", Write("empty.db", {}).string()},
  };
  for (const auto& [says, file] : broken) {
    EXPECT_EQ(Run({"--settings", ksx.string(), "--db", file}), 2) << file;
    EXPECT_NE(err.str().find(says), std::string::npos) << err.str();
  }
}

// Without --db each game reads its own database: --game fc3d runs on Data/fc3d.db exactly as --db
// naming that file does, --db wins over --game, and an unknown game is refused with the reason.
TEST_F(FilterCommandTest, TheGameChoosesTheDatabaseAndDbWins) {
  SetProgramFolderForTesting(db.dir());
  const fs::path chosen = SetDataBasePath({});
  const fs::path pl3 = db.dir() / "Data" / "3dkt.db";
  const fs::path fc3d = db.dir() / "Data" / "fc3d.db";
  ASSERT_EQ(pl3, db.file());  // the fixture's draws are 排列三's
  // 福彩3D's draws: the same issues with other results.
  Lines csv;
  for (const auto& [issue, result] : testing::GeneratedDraws(40))
    csv.push_back(std::to_string(issue) + ',' + result.substr(1) + result.substr(0, 1));
  const cli::KeltoRun imported =
      cli::Kelto("import", {Write("fc3d.csv", csv).string(), "--game", "fc3d"});
  ASSERT_EQ(imported.code, 0) << imported.err;
  EXPECT_EQ(imported.out, "imported 40, updated 0, characteristics filled 40\n");
  EXPECT_TRUE(fs::exists(fc3d));
  // 排列三's draws are the fixture's still.
  EXPECT_EQ(db.Column("SELECT Result FROM Issue_3D WHERE Issue = 2020001", "Result"),
            Lines{testing::GeneratedDraws(1)[0].second});

  // A row that kills the last 30 draws' numbers, so that the survivors depend on the history.
  Lines settings = Settings("0-27");
  settings.insert(settings.end() - 2, "历史开奖=K|0:直选类型:30");
  const std::string ksx = Write("a.ksx", settings).string();
  ASSERT_EQ(Run({"--settings", ksx, "--game", "fc3d"}), 0) << err.str();
  const std::string by_game = out.str();
  ASSERT_EQ(Run({"--settings", ksx, "--db", fc3d.string()}), 0) << err.str();
  EXPECT_EQ(out.str(), by_game);
  ASSERT_EQ(Run({"--settings", ksx}), 0) << err.str();
  const std::string pl3_survivors = out.str();
  EXPECT_NE(pl3_survivors, by_game);
  ASSERT_EQ(Run({"--settings", ksx, "--game", "fc3d", "--db", pl3.string()}), 0) << err.str();
  EXPECT_EQ(out.str(), pl3_survivors);

  EXPECT_EQ(Run({"--settings", ksx, "--game", "ssq"}), 2);
  EXPECT_TRUE(err.str().starts_with("kelto filter: unknown game 'ssq' (pl3 or fc3d); usage:"))
      << err.str();
  EXPECT_EQ(out.str(), "");
  SetDataBasePath(chosen);
  SetProgramFolderForTesting({});
}

}  // namespace
}  // namespace kelto
