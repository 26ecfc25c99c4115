/*
 * Runs `kelto prize` through the Kelto runner against a temporary draw database with two draws and
 * a CR LF bets file holding one non-bet line. Run copies each run's stdout and stderr into two
 * string streams and returns the exit code, so each check reads the last run only. The tests cover
 * the numbered rows and summary for a given number, the result looked up by issue with a view, and
 * argument sets that must exit 2 with nothing on stdout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/quoted_input.h"
#include "tests/cli/kelto_run.h"
#include "tests/support/draw_database_fixture.h"

namespace kelto::cli {
namespace {

class PrizeCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.AddDraws({{2024001, "112"}, {2024002, "123"}}));
    bets_ = db_.dir() / "bets.txt";
    // Binary mode so the CR LF line ends reach the file unchanged; "xyz" is the only line that is
    // not a three-digit bet, so it gets no row number.
    std::ofstream(bets_, std::ios::binary) << "123\r\nxyz\r\n321\r\n124\r\n145\r\n456\r\n";
  }
  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    const KeltoRun r = Kelto("prize", std::move(args));
    out_.str(r.out);
    err_.str(r.err);
    return r.code;
  }

  kelto::testing::TempDrawDatabase db_;
  std::filesystem::path bets_;
  std::ostringstream out_, err_;
};

TEST_F(PrizeCommandTest, RowsThenTheSummaryWithLineBreaks) {
  ASSERT_EQ(Run({"--bets", bets_.string(), "--number", "123"}), 0) << err_.str();
  // The hit counts are digits shared in any position. Against 123: 123 is a straight hit (1000),
  // 321 has the same three distinct digits (160), 124 shares 1 and 2, 145 shares 1, and 456 shares
  // none. That gives a total of 1160.
  EXPECT_EQ(out_.str(),
            "1\t123\t命中直选\t1000\n"
            "2\t321\t命中组六\t160\n"
            "3\t124\t命中2位\t0\n"
            "4\t145\t命中1位\t0\n"
            "5\t456\t命中0位\t0\n"
            "   查询结果   \n\n"
            "命中直选:1注;奖金:1000元\n"
            "命中组三:0注;奖金:0元\n"
            "命中组六:1注;奖金:160元\n\n"
            "命中2位:1注;\n"
            "命中1位:1注;\n"
            "命中0位:1注;\n\n"
            "奖金总计：1160元\n\n");
  // The junk line gets no number and is reported on stderr.
  EXPECT_EQ(err_.str(), "kelto prize: " + text::QuotedInput(bets_.string()) +
                            ": skipped 1 line(s) that are not three-digit bets\n");
}

TEST_F(PrizeCommandTest, IssueTakesTheDrawnResultFromTheDatabase) {
  // Issue 2024001 drew 112. Bets 123, 321 and 124 each share 1 and 2 with it, and with --view 4
  // only those three rows are listed.
  ASSERT_EQ(Run({"--bets", bets_.string(), "--issue", "2024001", "--view", "4", "--db",
                 db_.file().string()}),
            0)
      << err_.str();
  EXPECT_EQ(out_.str(),
            "1\t123\t命中2位\t0\n2\t321\t命中2位\t0\n3\t124\t命中2位\t0\n"
            "   查询结果   \n命中2位:3注;奖金:0元\n\n\n");
}

TEST_F(PrizeCommandTest, BadInputExitsWithTwo) {
  const std::string b = bets_.string();
  // In order: bets with neither number nor issue, a number without bets, both number and issue, a
  // two-digit number, a non-digit number, view 7, an issue not in the database, a missing bets
  // file, and --number without a value.
  const std::vector<std::vector<std::string>> cases = {
      {"--bets", b},
      {"--number", "123"},
      {"--bets", b, "--number", "123", "--issue", "2024001"},
      {"--bets", b, "--number", "12"},
      {"--bets", b, "--number", "1a3"},
      {"--bets", b, "--number", "123", "--view", "7"},
      {"--bets", b, "--issue", "2024009"},
      {"--bets", (db_.dir() / "none.txt").string(), "--number", "123"},
      {"--bets", b, "--number"},
  };
  for (const auto& args : cases) {
    // The cases have no labels, so the argument count and last argument identify a failing case.
    EXPECT_EQ(Run(args), 2) << args.size() << " args, " << args.back();
    EXPECT_EQ(out_.str(), "");
    EXPECT_FALSE(err_.str().empty());
  }
}

}  // namespace
}  // namespace kelto::cli
