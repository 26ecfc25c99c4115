/*
 * Checks DrawHistoryReader against a throwaway database built by TempDrawDatabase. Each reader
 * call returns an optional window of DrawRecords, newest first, or an empty optional when the
 * database file is absent. AllDrawn leaves out issues with an empty result. Top8000Before caps its
 * window at 8000 draws, and PreviousDraw yields the single draw just before an issue. One reader
 * is reused across several issues within a test.
 */
#include "database/draw_history_reader.h"

#include <gtest/gtest.h>

#include "tests/support/draw_database_fixture.h"

namespace kelto {
namespace {

using testing::TempDrawDatabase;

// Flattens a history into its issue numbers in the order all() yields them, so a window's
// membership and order are checked in one comparison.
std::vector<std::int64_t> Issues(const DrawHistory& history) {
  std::vector<std::int64_t> issues;
  for (const DrawRecord& r : history.all()) issues.push_back(r.issue);
  return issues;
}

TEST(DrawHistoryReaderTest, ReadsTheWindowsNewestFirstWithTheirCharacteristics) {
  TempDrawDatabase db;
  ASSERT_TRUE(db.AddDraws({{2024001, "123"}, {2024002, "456"}, {2024003, "789"}}));
  // Only 2024002 gets its four characteristic columns set, so 2024001's stay null. 2024004 is
  // inserted with an empty result, the form an undrawn, coming issue takes.
  ASSERT_TRUE(
      db.Exec({"UPDATE Issue_3D SET CWH='冷温热',RSM='复隔中',AEL='升平降',NAP='邻孤传' "
               "WHERE Issue=2024002",
               "INSERT INTO Issue_3D(Issue, Result) VALUES(2024004, '')"}));
  DrawHistoryReader reader;

  // The window holds strictly earlier issues: 2024003 itself is not in it.
  std::optional<DrawHistory> before = reader.AllBefore(2024003);
  ASSERT_TRUE(before);
  EXPECT_EQ(Issues(*before), (std::vector<std::int64_t>{2024002, 2024001}));
  const DrawRecord& r = (*before)[0];
  EXPECT_EQ(r.result, "456");
  EXPECT_EQ(r.cwh, "冷温热");
  EXPECT_EQ(r.rsm, "复隔中");
  EXPECT_EQ(r.ael, "升平降");
  EXPECT_EQ(r.nap, "邻孤传");
  EXPECT_EQ((*before)[1].cwh, "");  // null reads as empty

  // The same prepared statements serve another issue.
  EXPECT_EQ(Issues(*reader.Top8000Before(2024002)), (std::vector<std::int64_t>{2024001}));
  // 2024001 is the oldest issue, so the window is present but empty, unlike the empty optional an
  // absent database gives.
  EXPECT_TRUE(reader.Top8000Before(2024001)->empty());
  // Before the coming draw: the drawn ones; every drawn issue: not the coming one.
  EXPECT_EQ(Issues(*reader.AllBefore(2024004)),
            (std::vector<std::int64_t>{2024003, 2024002, 2024001}));
  // 2024004's result is empty, so AllDrawn leaves it out even though it is the highest issue.
  EXPECT_EQ(Issues(*reader.AllDrawn()), (std::vector<std::int64_t>{2024003, 2024002, 2024001}));

  ASSERT_TRUE(reader.PreviousDraw(2024003));
  EXPECT_EQ(reader.PreviousDraw(2024003)->result, "456");
  // With nothing before the oldest issue, PreviousDraw returns an empty optional rather than an
  // empty record.
  EXPECT_FALSE(reader.PreviousDraw(2024001));
}

TEST(DrawHistoryReaderTest, TheFilterRunWindowStopsAt8000Draws) {
  TempDrawDatabase db;
  ASSERT_TRUE(db.AddDraws(testing::GeneratedDraws(8003)));
  DrawHistoryReader reader;
  // The asserts below fix the generated issues at 2020001 through 2020001+8002. The window before
  // 2020001+8003 keeps the newest 8000, from 2020001+8002 down to 2020001+3, and drops the three
  // oldest.
  const std::optional<DrawHistory> window = reader.Top8000Before(2020001 + 8003);
  ASSERT_TRUE(window);
  ASSERT_EQ(window->size(), 8000u);
  EXPECT_EQ((*window)[0].issue, 2020001 + 8002);
  EXPECT_EQ((*window)[7999].issue, 2020001 + 3);
  // AllBefore has no cap, so it returns all 8003 draws.
  EXPECT_EQ(reader.AllBefore(2020001 + 8003)->size(), 8003u);
}

TEST(DrawHistoryReaderTest, AnAbsentDatabaseReadsAsNothing) {
  TempDrawDatabase db;
  DrawHistoryReader reader;
  EXPECT_FALSE(reader.Top8000Before(2024001));
  EXPECT_FALSE(reader.AllDrawn());
  EXPECT_FALSE(reader.PreviousDraw(2024001));
  // Failed reads leave no database file behind.
  EXPECT_FALSE(std::filesystem::exists(db.file()));
}

}  // namespace
}  // namespace kelto
