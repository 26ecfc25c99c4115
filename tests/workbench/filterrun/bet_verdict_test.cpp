#include "workbench/filterrun/bet_verdict.h"

#include <gtest/gtest.h>

#include "engine/indicators.h"
#include "workbench/filterrun/compiled_panel.h"

namespace kelto {
namespace {

constexpr int kSumRow = 2, kHundredsKill = 12, kSumTailRow = 18;

class BetVerdictTest : public ::testing::Test {
 protected:
  void Range(int row, int from, int to, bool tolerated = false) {
    panel.SetRowOn(row, true);
    panel.row(row).from = from;
    panel.row(row).to = to;
    panel.row(row).tolerance = tolerated;
  }
  void Kill(int row, const char* digits, bool tolerated = false) {
    panel.SetRowOn(row, true);
    for (const char* d = digits; *d; ++d) panel.SetKillDigit(row, *d - '0', true);
    panel.row(row).tolerance = tolerated;
  }
  void Conditions(int row, const char* text, bool tolerated = false) {
    panel.SetRowOn(row, true);
    panel.SetConditions(row, text);
    panel.row(row).tolerance = tolerated;
  }
  BetVerdict Judge(std::string_view bet, int min_total = 0, int max_total = 0) {
    const CompiledPanel compiled(panel, context, min_total, max_total);
    const BetVerdict verdict = compiled.Judge(bet);
    EXPECT_EQ(verdict.kept, compiled.TestNumberAgainstPanels(bet)) << bet;
    return verdict;
  }

  FilterPanel panel;
  RunContext context{2024004, {}};
};

TEST_F(BetVerdictTest, RangeRowNamesItsBoundsAndTheBetsValue) {
  Range(kSumRow, 10, 20);
  const BetVerdict v = Judge("999");
  EXPECT_FALSE(v.kept);
  ASSERT_EQ(v.failures.size(), 1u);
  EXPECT_EQ(v.failures[0].row, kSumRow);
  EXPECT_FALSE(v.failures[0].tolerated);
  EXPECT_EQ(v.failures[0].value, 27);
  EXPECT_FALSE(v.outside_total);
  EXPECT_EQ(FormatVerdictReasons(v, panel), "和数值:10-20(27)");

  const BetVerdict kept = Judge("555");
  EXPECT_TRUE(kept.kept);
  EXPECT_TRUE(kept.failures.empty());
  EXPECT_EQ(FormatVerdictReasons(kept, panel), "");
}

// A tolerated failure counts; the total range then decides, and says so when it drops the bet.
TEST_F(BetVerdictTest, ToleratedKillRowAndTheTotalRange) {
  Kill(kHundredsKill, "03", true);
  const BetVerdict counted = Judge("012", 1, 1);
  EXPECT_TRUE(counted.kept);
  EXPECT_EQ(counted.total_failures, 1);
  ASSERT_EQ(counted.failures.size(), 1u);
  EXPECT_TRUE(counted.failures[0].tolerated);
  EXPECT_EQ(counted.failures[0].value, 0);

  const BetVerdict too_few = Judge("512", 1, 1);
  EXPECT_FALSE(too_few.kept);
  EXPECT_TRUE(too_few.outside_total);
  EXPECT_EQ(too_few.total_failures, 0);
  EXPECT_EQ(FormatVerdictReasons(too_few, panel), "总容错:1-1(0)");

  // Beyond max_total a kill row's failure is no longer tolerated: the row drops the bet.
  Range(kSumRow, 20, 27, true);
  const BetVerdict over = Judge("312", 0, 1);
  EXPECT_FALSE(over.kept);
  ASSERT_EQ(over.failures.size(), 2u);
  EXPECT_TRUE(over.failures[0].tolerated);
  EXPECT_FALSE(over.failures[1].tolerated);
  EXPECT_FALSE(over.outside_total);
  EXPECT_EQ(FormatVerdictReasons(over, panel), "和数值:20-27(6)|杀百位:03(3)");
}

TEST_F(BetVerdictTest, ConditionRowNamesItsFailingLinesAndBandCount) {
  Conditions(kSumTailRow, "E|0-1\r\nK|和尾值:1,3,5\r\nK|和尾值:1,2");
  // Tail 0: the first failure is tolerated by the band, the second breaks it.
  const BetVerdict broken = Judge("000");
  EXPECT_FALSE(broken.kept);
  ASSERT_EQ(broken.failures.size(), 1u);
  EXPECT_EQ(broken.failures[0].band_failures, 1);
  EXPECT_EQ(broken.failures[0].lines, (std::vector<std::string>{"K|和尾值:1,3,5", "K|和尾值:1,2"}));
  EXPECT_EQ(FormatVerdictReasons(broken, panel),
            "合值过滤:K\\|和尾值:1,3,5|合值过滤:K\\|和尾值:1,2");
  // Tail 3: one failure inside the band, the row holds.
  EXPECT_TRUE(Judge("012").kept);

  // Too few failures for the band: the band line is the reason.
  Conditions(kSumTailRow, "E|1-1\r\nK|和尾值:3");
  const BetVerdict short_of_band = Judge("012");
  EXPECT_FALSE(short_of_band.kept);
  ASSERT_EQ(short_of_band.failures.size(), 1u);
  EXPECT_EQ(short_of_band.failures[0].band_failures, 0);
  EXPECT_EQ(short_of_band.failures[0].lines, std::vector<std::string>{"E|1-1"});
}

// Every number through a mixed setup with tolerance: the explaining walk and the run's fast walk
// agree on every bet, and a dropped bet always has a reason.
TEST_F(BetVerdictTest, VerdictAgreesWithTheRunOnEveryNumber) {
  Range(kSumRow, 5, 22, true);
  Range(0, 1, 2);
  Kill(kHundredsKill, "09", true);
  Kill(16, "7", true);
  Conditions(kSumTailRow, "E|0-1\r\nK|和尾值:1,3,5,7\r\nD|和尾值:9", true);
  Conditions(19, "K|奇偶型:奇奇偶,偶偶奇,奇偶奇,偶奇偶,奇奇奇");
  for (const auto& [min_total, max_total] : {std::pair{0, 0}, {0, 2}, {1, 2}, {2, 3}}) {
    const CompiledPanel compiled(panel, context, min_total, max_total);
    int kept = 0;
    for (const std::string& bet : AllNumbers()) {
      const BetVerdict v = compiled.Judge(bet);
      ASSERT_EQ(v.kept, compiled.TestNumberAgainstPanels(bet)) << bet << " " << max_total;
      if (v.kept) {
        ++kept;
        EXPECT_GE(v.total_failures, min_total);
        EXPECT_LE(v.total_failures, max_total);
      } else {
        EXPECT_FALSE(FormatVerdictReasons(v, panel).empty()) << bet;
      }
    }
    EXPECT_GT(kept, 0) << min_total << "-" << max_total;
    EXPECT_LT(kept, 1000) << min_total << "-" << max_total;
  }
}

TEST(BetVerdictFormatTest, EscapesTheItemSeparatorInsideLines) {
  FilterPanel panel;
  BetVerdict v;
  v.kept = false;
  RowFailure f;
  f.row = kSumTailRow;
  f.lines = {"K|a\\b\tc"};
  v.failures.push_back(f);
  EXPECT_EQ(FormatVerdictReasons(v, panel), "合值过滤:K\\|a\\\\b\\tc");
}

}  // namespace
}  // namespace kelto
