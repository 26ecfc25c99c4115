/*
 * Checks lookups that take an issue as text and read the draws stored before it, either listing
 * the digits of each class or labelling each digit of a three-digit number. They must match the
 * engine's row forms over the same draws, and a failed or refused query answers as if no earlier
 * draw existed.
 */
#include "workbench/update/characteristics_db.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/draw_history_reader.h"
#include "engine/characteristics.h"
#include "tests/support/draw_database_fixture.h"

namespace kelto {
namespace {

using testing::TempDrawDatabase;

// Draws 2024001, 2024002, ... with the given results, oldest first.
void Fill(TempDrawDatabase& db, const std::vector<std::string>& oldest_first) {
  std::vector<std::pair<std::int64_t, std::string>> draws;
  for (std::size_t i = 0; i < oldest_first.size(); ++i)
    draws.emplace_back(2024001 + static_cast<std::int64_t>(i), oldest_first[i]);
  // A fatal failure here ends only Fill; the calling test goes on.
  ASSERT_TRUE(db.AddDraws(draws));
}

TEST(CharacteristicsDbTest, ColdWarmHotOfTheSevenDrawsBefore) {
  TempDrawDatabase db;
  // The draw 2024001 lies outside the seven before 2024009.
  Fill(db, {"999", "012", "333", "222", "111", "789", "456", "123"});
  // Over 2024002 to 2024008, digits 1 and 2 appear five times, 3 four times and every other digit
  // once, so 310 reads warm, hot, cold.
  EXPECT_EQ(GetCWHDigits("2024009"), "C=0456789;W=3;H=12");
  EXPECT_EQ(GetCWHCharacter("2024009", "310"), "温热冷");
}

TEST(CharacteristicsDbTest, RepeatSkipMiddleNeighbourAndRiseFall) {
  TempDrawDatabase db;
  Fill(db, {"345", "123", "258"});
  // The last draw, 123, gives R; digits of the one before, 345, not in it give S=45; the rest are
  // M.
  EXPECT_EQ(GetRSMDigits("2024003"), "R=123;S=45;M=06789");
  EXPECT_EQ(GetRSMCharacter("2024003", "136"), "复复中");
  // For 2024004 the last draw is 258: its digits are P, their neighbours N, and 0 alone is
  // neither, so 890 reads P, N, A.
  EXPECT_EQ(GetNAPDigits("2024004"), "N=134679;A=0;P=258");
  EXPECT_EQ(GetNAPCharacter("2024004", "890"), "传邻孤");
  // Each position is compared with the same position of 258: 2, 6, 8 against 2, 5, 8 is level, up,
  // level.
  EXPECT_EQ(GetAELCharacter("2024004", "268"), "平升平");
  EXPECT_EQ(GetAELCharacter("2024004", "150"), "降平降");
}

TEST(CharacteristicsDbTest, OldestAndSecondOldestIssueCountTheDrawsThatExist) {
  TempDrawDatabase db;
  Fill(db, {"123", "456"});
  // With no earlier draw every digit is cold, middle or A, and the rise-fall label is empty.
  EXPECT_EQ(GetCWHDigits("2024001"), "C=0123456789;W=;H=");
  EXPECT_EQ(GetRSMDigits("2024001"), "R=;S=;M=0123456789");
  EXPECT_EQ(GetNAPDigits("2024001"), "N=;A=0123456789;P=");
  EXPECT_EQ(GetAELCharacter("2024001", "123"), "");
  EXPECT_EQ(GetRSMDigits("2024002"), "R=123;S=;M=0456789");
  EXPECT_EQ(GetCWHCharacter("2024002", "456"), "冷冷冷");
}

TEST(CharacteristicsDbTest, IssueFormsAgreeWithRowFormsOverTheSameDraws) {
  TempDrawDatabase db;
  ASSERT_TRUE(db.AddDraws(testing::GeneratedDraws(40)));
  // Loads everything once; Before narrows it to the draws preceding each issue in the loop.
  const std::optional<DrawHistory> all = DrawHistoryReader().AllBefore(2020001 + 41);
  ASSERT_TRUE(all);
  for (std::int64_t issue = 2020001; issue <= 2020001 + 40; ++issue) {
    const std::string text = std::to_string(issue);
    const std::span<const DrawRecord> earlier = all->Before(issue);
    EXPECT_EQ(GetCWHDigits(text), DigitClassString(DigitFamily::kColdWarmHot, earlier)) << issue;
    EXPECT_EQ(GetRSMDigits(text), DigitClassString(DigitFamily::kRepeatSkipMiddle, earlier));
    EXPECT_EQ(GetNAPDigits(text), DigitClassString(DigitFamily::kNeighbourIsolatedPassed, earlier));
    for (const char* n : {"000", "379", "982"}) {
      EXPECT_EQ(GetCWHCharacter(text, n), GetCWHCharacterFromRows(earlier, n)) << issue << n;
      EXPECT_EQ(GetRSMCharacter(text, n), GetRSMCharacterFromRows(earlier, n)) << issue << n;
      EXPECT_EQ(GetNAPCharacter(text, n), GetNAPCharacterFromRows(earlier, n)) << issue << n;
      EXPECT_EQ(GetAELCharacter(text, n), GetAELCharacterFromRows(earlier, n)) << issue << n;
    }
  }
}

TEST(CharacteristicsDbTest, AFailedQueryCountsAsNoEarlierDraw) {
  TempDrawDatabase db;
  // Answers as for an issue with no earlier draw.
  EXPECT_EQ(GetCWHCharacter("2024009", "123"), "冷冷冷");  // no database file at all
  Fill(db, {"123", "456"});
  // An issue that is not a number never reaches the database.
  EXPECT_EQ(GetRSMDigits("2024003 OR 1=1"), "R=;S=;M=0123456789");
  EXPECT_EQ(GetAELCharacter("2024003;", "123"), "");
}

}  // namespace
}  // namespace kelto
