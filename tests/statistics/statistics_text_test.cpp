/*
 * Checks the tab-separated text of draw statistics over four fixed draws: an indicator table in
 * its own row order and in a caller-chosen order, and the per-digit omission summary.
 */
#include "statistics/statistics_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelto::stats {
namespace {

using Lines = std::vector<std::string>;

// Issues count down from 2024004, so 555 carries the highest issue, and the current omissions
// below treat it as the latest draw.
DrawHistory Draws() {
  std::vector<DrawRecord> records;
  std::int64_t issue = 2024004;
  for (const char* result : {"555", "130", "468", "123"}) {
    DrawRecord& d = records.emplace_back();
    d.issue = issue--;
    d.result = result;
  }
  return DrawHistory(std::move(records));
}

TEST(StatisticsTextTest, AnIndicatorTableInTheOrderTheViewShows) {
  const DrawStatistics stats = DrawStatistics::Compute(Draws(), 0);
  const IndicatorTable& shape = stats.table(IndicatorId::kShape);
  EXPECT_EQ(IndicatorTableLines(shape),
            (Lines{"形态", "值\t出现次数\t占比\t当前遗漏\t最大遗漏", "豹子\t1\t25.00%\t0\t3",
                   "组三\t0\t0.00%\t4\t4", "组六\t3\t75.00%\t1\t1"}));
  // These are row indices into the table. Only 组六 and then 豹子 follow the title and header, and 组三
  // is left out, which makes four lines.
  const std::size_t order[] = {2, 0};
  const Lines sorted = IndicatorTableLines(shape, order);
  ASSERT_EQ(sorted.size(), 4u);
  EXPECT_EQ(sorted[2], "组六\t3\t75.00%\t1\t1");
  EXPECT_EQ(sorted[3], "豹子\t1\t25.00%\t0\t3");
}

TEST(StatisticsTextTest, DigitSummaryHasFourRowsPerGroup) {
  const Lines lines = DigitSummaryLines(DrawStatistics::Compute(Draws(), 0));
  ASSERT_EQ(lines.size(), 1u + 4 * 5);
  EXPECT_EQ(lines[0], "号码遗漏\t最近4期");
  EXPECT_EQ(lines[1], "百位\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9");
  // Hundreds: 1, 4, 1, 5.
  EXPECT_EQ(lines[2], "出现次数\t0\t2\t0\t0\t1\t1\t0\t0\t0\t0");
  EXPECT_EQ(lines[3], "平均遗漏\t4.0\t0.7\t4.0\t4.0\t1.5\t1.5\t4.0\t4.0\t4.0\t4.0");
  // Current omission counts draws since the digit last appeared: 5 in 555 gives 0, 1 in 130 gives
  // 1, 4 in 468 gives 2, and unseen digits give 4.
  EXPECT_EQ(lines[5], "当前遗漏\t4\t1\t4\t4\t2\t0\t4\t4\t4\t4");
}

}  // namespace
}  // namespace kelto::stats
