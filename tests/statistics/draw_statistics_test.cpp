// The statistics of a dozen draws followed by hand. Results, oldest first (row r = draw r + 1):
//   r: 0   1   2   3   4   5   6   7   8   9   10  11
//      123 456 129 780 111 305 927 468 130 555 092 318
// Hundreds digits: 1 4 1 7 1 3 9 4 1 5 0 3. Sums: 6 15 12 15 3 8 18 18 4 15 11 12.
#include "statistics/draw_statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelto::stats {
namespace {

constexpr const char* kResults[] = {"123", "456", "129", "780", "111", "305",
                                    "927", "468", "130", "555", "092", "318"};

DrawRecord Draw(std::int64_t issue, const char* result) {
  DrawRecord d;
  d.issue = issue;
  d.result = result;
  return d;
}

std::vector<DrawRecord> DozenRecords() {
  std::vector<DrawRecord> newest_first;
  for (int r = 11; r >= 0; --r) newest_first.push_back(Draw(2024001 + r, kResults[r]));
  return newest_first;
}

DrawHistory Dozen() { return DrawHistory(DozenRecords()); }

const ValueFigures& Row(const DrawStatistics& stats, IndicatorId id, const std::string& value) {
  for (const ValueRow& row : stats.table(id).rows) {
    if (row.value == value) return row.figures;
  }
  ADD_FAILURE() << "no value " << value;
  static const ValueFigures none;
  return none;
}

struct DigitCase {
  std::size_t window;
  DigitGroup group;
  int digit;
  int occurrences, current, largest;
  double average;
};

TEST(DrawStatisticsTest, DigitFiguresOmissionsIncludedAreOverTheWindowAlone) {
  const DrawHistory history = Dozen();
  const DigitCase cases[] = {
      // Hundreds 1 at r0, r2, r4, r8: the longest run is r5-r7.
      {0, kHundreds, 1, 4, 3, 3, 8.0 / 5},
      // Never at the hundreds: missing since the first draw.
      {0, kHundreds, 2, 0, 12, 12, 12.0},
      // Anywhere: "111" is one occurrence; runs r1, r3, r5-r7, r9-r10.
      {0, kAnywhere, 1, 5, 0, 3, 7.0 / 6},
      // Window r7-r11. Hundreds 3 came at r5 and r11: only the part r7-r10 of the run r6-r10 lies
      // in the window.
      {5, kHundreds, 3, 1, 0, 4, 4.0 / 2},
      // Hundreds 4 came at r1 and r7: the run before r7 ended outside the window.
      {5, kHundreds, 4, 1, 4, 4, 4.0 / 2},
      // Hundreds 9 came only at r6, before the window: missing for the whole window.
      {5, kHundreds, 9, 0, 5, 5, 5.0},
      // Hundreds 2 never came: the window's length, not the history's.
      {5, kHundreds, 2, 0, 5, 5, 5.0},
      // Anywhere 5 at r1, r5, r9: in the window r7-r8 before and r10-r11 after.
      {5, kAnywhere, 5, 1, 2, 2, 4.0 / 2},
      // Units 8 at r7 ("468") and r11 ("318").
      {5, kUnits, 8, 2, 0, 3, 3.0 / 3},
  };
  for (const DigitCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "window " << c.window << " group " << c.group << " digit " << c.digit);
    const DrawStatistics stats = DrawStatistics::Compute(history, c.window);
    const ValueFigures& f = stats.digit(c.group, c.digit);
    EXPECT_EQ(f.occurrences, c.occurrences);
    EXPECT_EQ(f.current_omission, c.current);
    EXPECT_EQ(f.largest_omission, c.largest);
    EXPECT_DOUBLE_EQ(f.average_omission, c.average);
  }
}

TEST(DrawStatisticsTest, TrendRowsAreTheWindowOldestFirstWithEachCellsOmission) {
  const DrawStatistics stats = DrawStatistics::Compute(Dozen(), 5);
  ASSERT_EQ(stats.draws(), 5u);
  EXPECT_EQ(stats.rows().front().issue, 2024008);
  EXPECT_EQ(stats.rows().back().result, "318");
  const TrendRow& row = stats.rows()[0];  // r7, "468"
  EXPECT_EQ(row.sum, 18);
  EXPECT_EQ(row.span, 4);
  EXPECT_EQ(row.ac, 2);  // differences 2, 2, 4
  EXPECT_EQ(row.omission[kHundreds][4], 0);
  // Values not yet seen in the window count from its first draw, whatever came before it.
  EXPECT_EQ(row.omission[kHundreds][1], 1);              // last at r4
  EXPECT_EQ(row.omission[kHundreds][2], 1);              // never
  EXPECT_EQ(stats.rows()[1].omission[kHundreds][1], 0);  // r8, "130"
  EXPECT_EQ(stats.rows()[3].omission[kHundreds][4], 3);  // r10: last at r7
  EXPECT_EQ(row.omission[kAnywhere][6], 0);
  EXPECT_EQ(row.omission[kAnywhere][9], 1);  // "927"
}

TEST(DrawStatisticsTest, IndicatorTablesCountEveryValueOfTheWindow) {
  const DrawHistory history = Dozen();
  const DrawStatistics all = DrawStatistics::Compute(history, 0);
  const ValueFigures& sum15 = Row(all, IndicatorId::kSum, "15");  // r1, r3, r9
  EXPECT_EQ(sum15.occurrences, 3);
  EXPECT_DOUBLE_EQ(sum15.share, 0.25);
  EXPECT_EQ(sum15.current_omission, 2);
  EXPECT_EQ(sum15.largest_omission, 5);
  const ValueFigures& triple = Row(all, IndicatorId::kShape, "豹子");  // r4, r9
  EXPECT_EQ(triple.occurrences, 2);
  EXPECT_EQ(triple.largest_omission, 4);
  EXPECT_EQ(Row(all, IndicatorId::kShape, "组三").current_omission, 12);
  EXPECT_EQ(Row(all, IndicatorId::kShape, "组六").occurrences, 10);
  EXPECT_EQ(all.table(IndicatorId::kSum).rows.size(), 28u);  // values without a draw are listed too

  const DrawStatistics five = DrawStatistics::Compute(history, 5);
  const ValueFigures& sum12 = Row(five, IndicatorId::kSum, "12");  // r2, r11
  EXPECT_EQ(sum12.occurrences, 1);
  EXPECT_EQ(sum12.largest_omission, 4);  // r7-r10; the run since r2 began before the window
  EXPECT_DOUBLE_EQ(Row(five, IndicatorId::kSum, "18").share, 0.2);
  EXPECT_EQ(Row(five, IndicatorId::kSum, "18").largest_omission, 4);
  EXPECT_EQ(Row(five, IndicatorId::kOddEven, "奇奇偶").occurrences, 2);  // 130, 318
  EXPECT_EQ(Row(five, IndicatorId::kRoad012, "100").occurrences, 1);     // 130
}

TEST(DrawStatisticsTest, CharacteristicsAreTheStoredOnesOrComputedAgainstTheDrawsBefore) {
  // "318" after "092": 0, 9, 2 passed; 1, 3, 8 neighbours.
  const DrawStatistics last = DrawStatistics::Compute(Dozen(), 1);
  EXPECT_EQ(Row(last, IndicatorId::kNeighbourIsolatedPassed, "邻邻邻").occurrences, 1);
  EXPECT_EQ(Row(last, IndicatorId::kRiseFlatFall, "升降升").occurrences, 1);

  std::vector<DrawRecord> records = DozenRecords();
  records[0].nap = "孤孤孤";
  const DrawStatistics stored = DrawStatistics::Compute(DrawHistory(records), 1);
  EXPECT_EQ(Row(stored, IndicatorId::kNeighbourIsolatedPassed, "孤孤孤").occurrences, 1);
  EXPECT_EQ(Row(stored, IndicatorId::kNeighbourIsolatedPassed, "邻邻邻").occurrences, 0);
}

TEST(DrawStatisticsTest, AWindowPastTheHistoryAndUnreadableResults) {
  std::vector<DrawRecord> records = DozenRecords();
  records.insert(records.begin() + 3, Draw(2024010, "9x"));
  const DrawStatistics stats = DrawStatistics::Compute(DrawHistory(records), 100);
  EXPECT_EQ(stats.draws(), 12u);
  EXPECT_EQ(stats.digit(kHundreds, 1).occurrences, 4);

  const DrawStatistics empty = DrawStatistics::Compute(DrawHistory(), 30);
  EXPECT_EQ(empty.draws(), 0u);
  EXPECT_EQ(empty.table(IndicatorId::kSum).rows[0].figures.occurrences, 0);
  EXPECT_EQ(empty.digit(kTens, 0).current_omission, 0);
}

}  // namespace
}  // namespace kelto::stats
