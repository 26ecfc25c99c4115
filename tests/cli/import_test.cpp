#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "database/database_path.h"
#include "database/sql_query.h"
#include "tests/cli/kelto_run.h"
#include "tests/support/draw_database_fixture.h"
#include "workbench/update/characteristics_db.h"

namespace kelto::cli {
namespace {

using kelto::testing::TempDrawDatabase;
using V = std::vector<std::string>;

using Outcome = KeltoRun;

Outcome Import(std::vector<std::string> args) { return Kelto("import", std::move(args)); }

std::string Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
  return file.string();
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ImportCommandTest, ImportsThenReportsNothingNewTheSecondTime) {
  TempDrawDatabase db;
  const std::string csv = Write(db.dir() / "d.csv",
                                "issue,result,date\n2024001,258,2024-01-01\n"
                                "2024002,268,2024-01-02\n");
  const std::string other = (db.dir() / "other.db").string();
  Outcome r = Import({csv, "--db", other});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "imported 2, updated 0, characteristics filled 2\n");
  EXPECT_TRUE(std::filesystem::exists(other));
  EXPECT_FALSE(std::filesystem::exists(db.file()));  // --db, not the program's database

  r = Import({csv, "--db", other});
  EXPECT_EQ(r.out, "imported 0, updated 0, characteristics filled 0\n");
  r = Import({csv, "--if-empty"});  // the program's database has no draw yet
  EXPECT_EQ(r.out, "imported 2, updated 0, characteristics filled 2\n");
  r = Import({Write(db.dir() / "e.csv", "2024003,111\n"), "--if-empty"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(db.Column("SELECT Issue FROM Issue_3D WHERE Result='111'", "Issue"), V{});
}

TEST(ImportCommandTest, AMalformedLineStopsWithTheDatabaseExactlyAsItWas) {
  TempDrawDatabase db;
  ASSERT_EQ(Import({Write(db.dir() / "a.csv", "2024001,258\n")}).code, 0);
  const std::string before = Bytes(db.file());
  const Outcome r = Import({Write(db.dir() / "b.csv", "2024002,268\n2024003,12\n2024004,555\n")});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("'12'"), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(Bytes(db.file()), before);

  // Against a database that does not exist yet, none is created.
  const std::filesystem::path fresh = db.dir() / "fresh.db";
  EXPECT_EQ(Import({(db.dir() / "b.csv").string(), "--db", fresh.string()}).code, 2);
  EXPECT_FALSE(std::filesystem::exists(fresh));
}

// The other game's history lies beside this one's: importing it by mistake would overwrite
// nearly every stored result. Without --correct that is refused and the database stays as it was.
TEST(ImportCommandTest, TheOtherGamesHistoryIsRefusedUnlessCorrectionsAreAskedFor) {
  TempDrawDatabase db;
  const std::filesystem::path data = KELTO_DATA_DIR;
  ASSERT_EQ(Import({(data / "pl3_history.csv").string()}).code, 0);
  const std::string before = Bytes(db.file());
  const Outcome refused = Import({(data / "fc3d_history.csv").string()});
  EXPECT_EQ(refused.code, 2);
  EXPECT_TRUE(refused.out.empty());
  EXPECT_NE(refused.err.find("would change 7691 draw results already stored"), std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("--correct"), std::string::npos) << refused.err;
  EXPECT_EQ(Bytes(db.file()), before);

  const Outcome corrected = Import({(data / "fc3d_history.csv").string(), "--correct"});
  EXPECT_EQ(corrected.code, 0) << corrected.err;
  EXPECT_NE(corrected.out.find("updated 7692"), std::string::npos) << corrected.out;
}

TEST(ImportCommandTest, BadUsage) {
  TempDrawDatabase db;
  for (const V& args : {V{}, V{"--db"}, V{"a.csv", "b.csv"}, V{"a.csv", "--verbose"}})
    EXPECT_EQ(Import(args).code, 2);
}

// A file that cannot be read is refused with its reason on one line; the database stays untouched.
TEST(ImportCommandTest, AFolderOrAnUnreadableFileIsRefusedWithItsReason) {
  TempDrawDatabase db;
  const struct {
    std::string file;
    const char* reason;
  } cases[] = {
      {db.dir().string(), "is a folder"},
      {(db.dir() / "missing.csv").string(), "No such file"},
  };
  for (const auto& c : cases) {
    const Outcome r = Import({c.file});
    EXPECT_EQ(r.code, 2) << c.file;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_FALSE(std::filesystem::exists(db.file()));
  }
}

// Someone else's SQLite file is not given a draw table; an empty or new file is the draw database.
TEST(ImportCommandTest, AnSqliteFileWithOtherTablesAndNoDrawTableIsRefused) {
  TempDrawDatabase db;
  const std::string csv = Write(db.dir() / "d.csv", "2024001,258\n");
  const std::filesystem::path foreign = db.dir() / "notes.db";
  {
    const ScopedDataBasePath use(foreign);
    T_SQLExecute create;  // opening for writing adds the draw table, which is dropped again
    for (const char* sql : {"CREATE TABLE Notes(Body TEXT)", "DROP TABLE Issue_3D"}) {
      create.CommandText = sql;
      ASSERT_TRUE(create.ExecuteQuery());
    }
  }
  const std::string before = Bytes(foreign);
  const Outcome r = Import({csv, "--db", foreign.string()});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("no draw table"), std::string::npos) << r.err;
  EXPECT_EQ(Bytes(foreign), before);

  const std::filesystem::path empty = db.dir() / "empty.db";
  Write(empty, "");
  EXPECT_EQ(Import({csv, "--db", empty.string()}).code, 0);
}

Outcome Analyze(std::vector<std::string> args) { return Kelto("analyze", std::move(args)); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ImportCommandTest, AnalyzeReadsTheImportedDrawsBeforeAnIssue) {
  TempDrawDatabase db;
  const std::string other = (db.dir() / "other.db").string();
  ASSERT_EQ(Import({Write(db.dir() / "d.csv", "2024001,345\n2024002,123\n"), "--db", other}).code,
            0);

  const Outcome r = Analyze({"136", "--issue", "2024003", "--db", other});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(Lines(Analyze({"136"}).out), V(lines.begin(), lines.begin() + 22));
  EXPECT_EQ(V(lines.begin() + 22, lines.end()),
            (V{"冷温热特征=冷温冷", "复隔中特征=复复中", "邻孤传特征=传传孤", "升平降特征=平升升",
               "冷温热分布=C=012456789;W=3;H=", "复隔中分布=R=123;S=45;M=06789",
               "邻孤传分布=N=04;A=56789;P=123"}));

  // Missing database, an issue that is not a number, --db without --issue: bad usage, no output.
  for (const V& args :
       {V{"136", "--issue", "2024003"}, V{"136", "--issue", "2024003 OR 1=1", "--db", other},
        V{"136", "--db", other}, V{"136", "--issue"}}) {
    const Outcome bad = Analyze(args);
    EXPECT_EQ(bad.code, 2) << bad.err;
    EXPECT_TRUE(bad.out.empty());
  }
}

// The open issue waiting for its draw is never part of the history: any issue past the newest
// draw reads every drawn issue.
TEST(ImportCommandTest, AnalyzeBeyondTheNewestDrawReadsEveryDrawnIssue) {
  TempDrawDatabase db;
  ASSERT_EQ(Import({Write(db.dir() / "d.csv", "2024001,345\n2024002,123\n")}).code, 0);
  const Outcome next = Analyze({"136", "--issue", "2024003"});  // the open issue
  ASSERT_EQ(next.code, 0) << next.err;
  EXPECT_NE(next.out.find("升平降特征=平升升\n"), std::string::npos) << next.out;
  for (const char* issue : {"2024004", "2024005", "99999999"}) {
    const Outcome r = Analyze({"136", "--issue", issue});
    EXPECT_EQ(r.code, 0) << issue << ": " << r.err;
    EXPECT_EQ(r.out, next.out) << issue;
  }
}

// A database that cannot give the draws is an error with its reason, never an analysis on made-up
// characteristics; a lock is waited on only for the busy time-out.
TEST(ImportCommandTest, AnalyzeRefusesADatabaseItCannotRead) {
  TempDrawDatabase db;
  ASSERT_EQ(Import({Write(db.dir() / "d.csv", "2024001,345\n2024002,123\n")}).code, 0);
  const std::filesystem::path folder = db.dir() / "folder.db";
  std::filesystem::create_directory(folder);
  const std::filesystem::path foreign = db.dir() / "foreign.db";
  {
    const ScopedDataBasePath use(foreign);
    T_SQLExecute create;
    for (const char* sql : {"CREATE TABLE Notes(Body TEXT)", "DROP TABLE Issue_3D"}) {
      create.CommandText = sql;
      ASSERT_TRUE(create.ExecuteQuery());
    }
  }
  const struct {
    std::string db;
    const char* says;
  } cases[] = {
      {Write(db.dir() / "text.db", std::string(4096, 'x')), "not a database"},
      {Write(db.dir() / "empty.db", ""), "no such table"},
      {foreign.string(), "no such table"},
      {folder.string(), "is a folder"},
  };
  for (const auto& c : cases) {
    const Outcome r = Analyze({"136", "--issue", "2024003", "--db", c.db});
    EXPECT_EQ(r.code, 2) << c.db;
    EXPECT_TRUE(r.out.empty()) << c.db;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }

  {
    T_SQLExecute holder;  // another program writes and holds the database exclusively
    holder.CommandText = "BEGIN EXCLUSIVE";
    ASSERT_TRUE(holder.ExecuteQuery());
    const auto start = std::chrono::steady_clock::now();
    const Outcome locked = Analyze({"136", "--issue", "2024003"});
    EXPECT_EQ(locked.code, 2);
    EXPECT_NE(locked.err.find("locked"), std::string::npos) << locked.err;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  }

  const Outcome early = Analyze({"136", "--issue", "2024001", "--db", db.file().string()});
  EXPECT_EQ(early.code, 2);
  EXPECT_EQ(early.err, "kelto analyze: no draws before issue 2024001\n");
}

// The shipped history: counts, the open next issue, characteristics worked out by hand from the
// file, and a sample of every draw checked against the issue forms.
TEST(ImportCommandTest, TheSharedDrawHistory) {
  const std::filesystem::path csv = std::filesystem::path(KELTO_DATA_DIR) / "pl3_history.csv";
  ASSERT_TRUE(std::filesystem::exists(csv)) << csv;
  TempDrawDatabase db;
  const Outcome r = Import({csv.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "imported 7699, updated 0, characteristics filled 7699\n");
  EXPECT_EQ(db.Column("SELECT Count(*) AS N FROM Issue_3D WHERE Result<>''", "N"), V{"7699"});
  EXPECT_EQ(db.Column("SELECT Issue FROM Issue_3D WHERE Result=''", "Issue"), V{"2026225"});

  auto stored = [&db](const char* issue) {
    return db.Column(
        std::string("SELECT CWH||RSM||AEL||NAP AS S FROM Issue_3D WHERE Issue=") + issue, "S");
  };
  EXPECT_EQ(stored("2004001"), V{"冷冷冷中中中孤孤孤"});  // the first draw: no history
  EXPECT_EQ(stored("2004002"), V{"冷冷冷中复中升降升邻传孤"});
  EXPECT_EQ(stored("2004003"), V{"冷温冷复复中升平升传传邻"});
  EXPECT_EQ(stored("2020001"), V{"冷冷冷中中中降降降孤孤孤"});  // across the turn of the year
  EXPECT_EQ(stored("2026224"), V{"热冷热中中复升降降孤邻传"});

  T_SQLQuery rows;
  rows.CommandText = "SELECT Issue, Result, CWH, RSM, AEL, NAP FROM Issue_3D WHERE Issue % 7 = 0";
  ASSERT_TRUE(rows.OpenQuery());
  ASSERT_GT(rows.RecordCount(), 1000u);
  for (; !rows.Eof(); rows.Next()) {
    const std::string issue(rows.FieldByName("Issue")), result(rows.FieldByName("Result"));
    ASSERT_EQ(rows.FieldByName("CWH"), GetCWHCharacter(issue, result)) << issue;
    ASSERT_EQ(rows.FieldByName("RSM"), GetRSMCharacter(issue, result)) << issue;
    ASSERT_EQ(rows.FieldByName("AEL"), GetAELCharacter(issue, result)) << issue;
    ASSERT_EQ(rows.FieldByName("NAP"), GetNAPCharacter(issue, result)) << issue;
  }
}

}  // namespace
}  // namespace kelto::cli
