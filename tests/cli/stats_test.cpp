/*
 * Runs `kelto stats` against temporary draw databases and checks its text. HasLine puts a newline
 * before the text so the first line can match, and it requires a newline after the line, so a last
 * line counts only if it ends with one. One test checks the heading, the count row for the
 * hundreds digit and the triples row in a three-draw window, and the default window over all four
 * draws. The other checks the usage message for bad arguments and the errors for a missing and an
 * unreadable database.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/kelto_run.h"
#include "tests/support/draw_database_fixture.h"

namespace kelto::cli {
namespace {

using kelto::testing::TempDrawDatabase;

using Outcome = KeltoRun;

Outcome Stats(std::vector<std::string> args) { return Kelto("stats", std::move(args)); }

bool HasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST(StatsCommandTest, PrintsTheOmissionsAndTablesOfTheWindow) {
  TempDrawDatabase db;
  ASSERT_TRUE(
      db.AddDraws({{2024001, "123"}, {2024002, "468"}, {2024003, "130"}, {2024004, "555"}}));
  Outcome r = Stats({"--window", "3"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("号码遗漏\t最近3期\n百位\t0\t1\t2"));
  // Hundreds 4, 1, 5 in the window; 1 also came in the first draw.
  EXPECT_TRUE(HasLine(r.out, "出现次数\t0\t1\t0\t0\t1\t1\t0\t0\t0\t0")) << r.out;
  // Of the three draws in the window only 555 is a triple: 1 of 3, shown as 33.33%.
  EXPECT_TRUE(HasLine(r.out, "豹子\t1\t33.33%\t0\t3")) << r.out;
  EXPECT_TRUE(HasLine(r.out, "冷温热"));

  // Without --window the heading covers all four draws.
  r = Stats({"--db", db.file().string()});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.out.starts_with("号码遗漏\t最近4期\n"));
}

TEST(StatsCommandTest, RefusesBadArgumentsAndAMissingDatabase) {
  TempDrawDatabase db;
  const std::pair<std::vector<std::string>, std::string> bad[] = {
      {{"--window", "0"}, "--window takes 1 to 100000 or all"},
      {{"--window", "x"}, "--window takes 1 to 100000 or all"},
      {{"--window", "12abc"}, "--window takes 1 to 100000 or all"},
      {{"--window"}, "missing value after '--window'"},
      {{"extra"}, "unexpected argument 'extra'"},
  };
  for (const auto& [args, reason] : bad) {
    const Outcome r = Stats(args);
    EXPECT_EQ(r.code, 2) << args[0];
    EXPECT_EQ(r.err, "kelto stats: " + reason +
                         "; usage: kelto stats [--window N] [--db PATH] [--game pl3|fc3d]\n");
  }
  Outcome r = Stats({"--db", (db.dir() / "none.db").string()});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.err.starts_with("kelto stats: no draw database at '")) << r.err;

  const std::filesystem::path garbage = db.dir() / "garbage.db";
  // The file exists but is not SQLite, so the message is "cannot read" rather than "no draw
  // database".
  std::ofstream(garbage) << "not a database, just text long enough to fill a header page";
  r = Stats({"--db", garbage.string()});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.err.starts_with("kelto stats: cannot read the draw database '")) << r.err;
  EXPECT_TRUE(r.out.empty());
}

}  // namespace
}  // namespace kelto::cli
