/*
 * Tests CompareBets. For each indicator value it sets the count and share among the valid bets
 * beside the count and share among the draws in a DrawStatistics window. When a KeptDrawsCounter
 * is supplied, it also adds a kept count, worked out over that window's draws.
 */
#include "statistics/bet_comparison.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelto::stats {
namespace {

// Six draws, newest first, with issues counting down from 2024006.
DrawHistory Draws() {
  // Newest first: "318" is the latest draw.
  std::vector<DrawRecord> records;
  std::int64_t issue = 2024006;
  for (const char* result : {"318", "092", "555", "130", "468", "123"}) {
    DrawRecord& d = records.emplace_back();
    d.issue = issue--;
    d.result = result;
  }
  return DrawHistory(std::move(records));
}

// Finds the row for value under indicator id. If there is none, the test fails but carries on with
// a static empty row.
const ComparedValue& Value(const BetComparison& c, IndicatorId id, const std::string& value) {
  for (const ComparedIndicator& indicator : c.indicators) {
    if (indicator.id != id) continue;
    for (const ComparedValue& row : indicator.rows) {
      if (row.value == value) return row;
    }
  }
  ADD_FAILURE() << "no value " << value;
  static const ComparedValue none;
  return none;
}

TEST(BetComparisonTest, SharesOfTheBetsBesideTheSharesOfTheWindowsDraws) {
  const DrawHistory history = Draws();
  // A window of 4 covers the draws 318, 092, 555 and 130.
  const DrawStatistics stats = DrawStatistics::Compute(history, 4);
  const std::vector<std::string> bets = {"123", "555", "12a", "318"};
  const BetComparison c = CompareBets(bets, history, stats);
  // "12a" is skipped, so bet shares are taken out of 3.
  EXPECT_EQ(c.bets, 3u);  // "12a" is not a bet
  EXPECT_EQ(c.draws, 4u);

  const ComparedValue& triple = Value(c, IndicatorId::kShape, "豹子");
  EXPECT_EQ(triple.bets, 1);
  EXPECT_DOUBLE_EQ(triple.bet_share, 1.0 / 3);
  EXPECT_EQ(triple.draws, 1);  // "555" among 318, 092, 555, 130
  EXPECT_DOUBLE_EQ(triple.draw_share, 0.25);
  // Among the bets only "318" sums to 12 (3 + 1 + 8). In the window only "318" does as well; 092,
  // 555 and 130 sum to 11, 15 and 4.
  EXPECT_EQ(Value(c, IndicatorId::kSum, "12").bets, 1);
  EXPECT_EQ(Value(c, IndicatorId::kSum, "12").draws, 1);

  // For the coming draw, after "318": 3, 1, 8 passed; 0, 2, 4, 7, 9 neighbours; 5, 6 isolated.
  EXPECT_EQ(Value(c, IndicatorId::kNeighbourIsolatedPassed, "传邻传").bets, 1);  // 123
  EXPECT_EQ(Value(c, IndicatorId::kNeighbourIsolatedPassed, "孤孤孤").bets, 1);  // 555
  EXPECT_EQ(Value(c, IndicatorId::kNeighbourIsolatedPassed, "传传传").bets, 1);  // 318
  EXPECT_EQ(Value(c, IndicatorId::kRiseFlatFall, "平平平").bets, 1);             // 318 again
  // Without a counter there is no kept count.
  EXPECT_FALSE(c.kept.has_value());
}

TEST(BetComparisonTest, TheKeptCountComesFromTheCounterOverTheWindowsDraws) {
  const DrawHistory history = Draws();
  const DrawStatistics stats = DrawStatistics::Compute(history, 3);
  std::vector<std::string> seen;
  // The counter is given the whole history and the window size. It records the draws it looks at,
  // and returns 2 kept out of the window's count.
  const KeptDrawsCounter counter = [&](const DrawHistory& all, std::size_t window) {
    EXPECT_EQ(&all, &history);  // the whole history, so the window's draws have theirs
    for (const DrawRecord& d : DrawHistory::Front(all.all(), window)) seen.push_back(d.result);
    return KeptDraws{2, static_cast<int>(window), ""};
  };
  const BetComparison c = CompareBets({}, history, stats, counter);
  // A window of 3 shows the counter the three newest draws.
  EXPECT_EQ(seen, (std::vector<std::string>{"318", "092", "555"}));
  ASSERT_TRUE(c.kept.has_value());
  EXPECT_EQ(c.kept->kept, 2);
  EXPECT_EQ(c.kept->checked, 3);
  EXPECT_EQ(c.bets, 0u);
  // With no bets, every share is 0.0. No division by zero takes place.
  EXPECT_EQ(Value(c, IndicatorId::kSpan, "0").bet_share, 0.0);
}

}  // namespace
}  // namespace kelto::stats
