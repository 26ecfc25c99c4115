// `kelto backtest` on a small database: the three output forms, the refusals, and the survivors of
// each draw against `kelto filter` on that draw's issue.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/text.h"
#include "common/text_file.h"
#include "engine/indicators.h"
#include "tests/cli/kelto_run.h"
#include "tests/support/draw_database_fixture.h"

namespace kelto::cli {
namespace {

using kelto::testing::GeneratedDraws;
using kelto::testing::TempDrawDatabase;

using Outcome = KeltoRun;

// getline drops each '\n', and a final newline adds no empty line, so the count equals the number
// of printed lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class BacktestCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    draws_ = GeneratedDraws(30);  // 2020001 to 2020030
    ASSERT_TRUE(db_.AddDraws(draws_));
    // Every digit is selected in all three positions, so the bets are limited by the sum range 5
    // to 22 and the history row alone.
    settings_ = Write("setup.ksx", {"[投注号码]", "第一位(百)=0123456789", "第二位(十)=0123456789",
                                    "第三位(个)=0123456789", "[投注类型]", "类型=1", "[过滤]",
                                    "常规过滤=和数值:5-22;",
                                    "历史开奖=D|0:组六类型,组三类型:5;D|0:直选类型:8000"});
  }
  // Files go beside the database in the fixture's folder; EXPECT lets a failed write be reported
  // while the test goes on.
  std::string Write(const std::string& name, const std::vector<std::string>& lines) {
    const std::string file = (db_.dir() / name).string();
    EXPECT_TRUE(text::WriteTextFile(file, lines));
    return file;
  }
  // The settings and database options come first, so each call only adds its own flags.
  std::vector<std::string> Args(std::vector<std::string> more) {
    std::vector<std::string> args = {"--settings", settings_, "--db", db_.file().string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  TempDrawDatabase db_;
  std::vector<std::pair<std::int64_t, std::string>> draws_;
  std::string settings_;
};

TEST_F(BacktestCommandTest, TsvHasOneLinePerDrawOldestFirstWithTheRunningBalance) {
  const Outcome r = Kelto(
      "backtest", Args({"--count", "6", "--multiple", "2", "--prizes", "1000,320,160", "--tsv"}));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> lines = Lines(r.out);
  // Seven lines are the header plus one line for each of the six counted draws.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].rfind("期号\t", 0), 0u);
  std::int64_t balance = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // draws_ is oldest first, so for i = 1 to 6 the index size - 7 + i runs from 24 to 29: the six
    // newest draws, oldest first.
    const auto& [issue, result] = draws_[draws_.size() - 7 + i];  // the six newest, oldest first
    const std::vector<std::string_view> f = text::Split(lines[i], '\t');
    ASSERT_EQ(f.size(), 7u) << lines[i];
    EXPECT_EQ(f[0], std::to_string(issue));
    EXPECT_EQ(f[1], result);
    const int bets = std::stoi(std::string(f[2]));
    // The cost is the bets times 2 times the multiple 2; for example, 100 bets cost 400.
    EXPECT_EQ(f[3], std::to_string(bets * 2 * 2));
    const std::int64_t won = std::stoll(std::string(f[4]));
    // The only nonzero win accepted is 2000, the first prize 1000 times the multiple 2.
    EXPECT_TRUE(won == 0 || won == 2000) << lines[i];
    // bets * 4 is the cost already checked in f[3], so the balance sums the wins minus the costs,
    // draw by draw.
    balance += won - bets * 4;
    EXPECT_EQ(f[5], std::to_string(balance));
    EXPECT_EQ(f[6], won > 0 ? "1" : "0");
  }
}

// Each draw's bets are exactly what `kelto filter` keeps on that draw's issue.
TEST_F(BacktestCommandTest, BetsOfEachDrawAreTheFilterCommandsSurvivors) {
  const Outcome r = Kelto("backtest", Args({"--count", "5", "--tsv"}));
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 6u);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> f = text::Split(lines[i], '\t');
    // The same settings and database are filtered for the draw's issue, and the number of
    // survivors must equal the bets column.
    const Outcome kept = Kelto("filter", Args({"--issue", std::string(f[0])}));
    ASSERT_EQ(kept.code, 0) << kept.err;
    EXPECT_EQ(std::to_string(Lines(kept.out).size()), f[2]) << "issue " << f[0];
    // The drawn number is paid exactly when it survived.
    const bool survived = kept.out.find(std::string(f[1])) != std::string::npos;
    EXPECT_EQ(f[6], survived ? "1" : "0") << "issue " << f[0];
  }
}

TEST_F(BacktestCommandTest, RowsAreNamedAsExplainNamesThem) {
  const Outcome r = Kelto("backtest", Args({"--count", "20", "--rows"}));
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 2u);
  int outside = 0;
  // These loop bounds cover the 20 newest draws; those whose sum falls outside 5 to 22 are the
  // ones the sum row removes.
  for (std::size_t i = draws_.size() - 20; i < draws_.size(); ++i) {
    const int sum = DigitSum(draws_[i].second);
    outside += sum < 5 || sum > 22;
  }
  char rate[16];
  std::snprintf(rate, sizeof rate, "%.4f", outside / 20.0);
  // The rate is outside / 20 to four decimals; for example, 3 outside draws give "0.1500".
  EXPECT_EQ(lines[0], "和数值\t" + std::to_string(outside) + "\t" + rate + "\t0.0700");
  EXPECT_EQ(lines[1].rfind("历史开奖\t", 0), 0u);
}

TEST_F(BacktestCommandTest, TheReadableTableHasAlignedColumnsAndTheSummary) {
  const Outcome r = Kelto("backtest", Args({"--count", "3"}));
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0].rfind("期号", 0), 0u);
  // Every line of the table is as wide as the others on a terminal (the last column's width).
  for (std::size_t i = 1; i < 4; ++i)
    EXPECT_EQ(text::GbkWidth(lines[i]), text::GbkWidth(lines[0])) << lines[i];
  EXPECT_NE(r.out.find("回测期数 3，"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("最大回撤 "), std::string::npos);
}

TEST_F(BacktestCommandTest, FewerDrawsThanAskedAreBacktestedAndTold) {
  // Only 2020001 to 2020004 come before issue 2020005, so the count of 10 is cut to 4 with a
  // warning on stderr, and the exit status stays 0.
  const Outcome r = Kelto("backtest", Args({"--issue", "2020005", "--count", "10", "--tsv"}));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Lines(r.out).size(), 5u);  // header and 2020001 to 2020004
  EXPECT_EQ(r.err, "kelto backtest: only 4 draws before issue 2020005; backtesting those\n");
}

TEST_F(BacktestCommandTest, BadInputExitsWithTwoAndSaysWhy) {
  const std::string not_settings = Write("plain.txt", {"hello"});
  const std::string reversed =
      Write("reversed.ksx", {"[投注号码]", "第一位(百)=1", "第二位(十)=2", "第三位(个)=3", "[过滤]",
                             "常规过滤=和数值:20-10;"});
  // This file has a filter but no number selections, so the run stops at the first position that
  // is empty.
  const std::string unselected = Write("unselected.ksx", {"[过滤]", "常规过滤=和数值:5-22;"});
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // Every case must exit with 2, print nothing on stdout, and name its reason somewhere in stderr.
  const std::vector<Case> cases = {
      {{}, "usage: kelto backtest"},
      {Args({"--count", "0"}), "the count '0' is not a positive whole number"},
      {Args({"--count", "-3"}), "the count '-3' is not a positive whole number"},
      {Args({"--count", "ten"}), "the count 'ten' is not a positive whole number"},
      {Args({"--multiple", "0"}), "the multiple '0'"},
      {Args({"--prizes", "1040,346"}), "the prizes '1040,346' are not three whole numbers"},
      {Args({"--prizes", "a,b,c"}), "the prizes 'a,b,c'"},
      {Args({"--issue", "1999001"}), "unknown issue '1999001'"},
      {Args({"--issue", "abc"}), "unknown issue 'abc'"},
      {Args({"--tsv", "--rows"}), "--tsv and --rows cannot be given together"},
      {{"--settings", not_settings, "--db", db_.file().string()}, "is not a settings file"},
      {{"--settings", (db_.dir() / "none.ksx").string()}, "cannot read settings file"},
      {{"--settings", reversed, "--db", db_.file().string()}, "和数值选项错误"},
      {Args({"--db", (db_.dir() / "none.db").string()}), "no draw database at"},
      {{"--settings", unselected, "--db", db_.file().string()}, "请选择百位数！"},
  };
  for (const Case& c : cases) {
    const Outcome r = Kelto("backtest", c.args);
    EXPECT_EQ(r.code, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << c.says;
  }
  // The open issue (after the newest draw) and a drawn one are known.
  EXPECT_EQ(Kelto("backtest", Args({"--issue", "2020031", "--count", "1", "--tsv"})).code, 0);
  EXPECT_EQ(Kelto("backtest", Args({"--issue", "2020030", "--count", "1", "--tsv"})).code, 0);
}

}  // namespace
}  // namespace kelto::cli
