/*
 * Checks the digit classes and per-position characters worked out from draw lists given newest
 * first. The families covered are cold, warm and hot; repeat, skip and middle; neighbour, isolated
 * and passed; and rise, flat and fall between two numbers. It also covers lists shorter than a
 * family reads.
 */
#include "engine/characteristics.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelto {
namespace {

// Issues count down from 1000, so the first result is the newest draw; the other record fields
// stay empty.
std::vector<DrawRecord> Draws(std::initializer_list<const char*> results_newest_first) {
  std::vector<DrawRecord> draws;
  std::int64_t issue = 1000;
  for (const char* r : results_newest_first) draws.push_back({issue--, r, "", "", "", ""});
  return draws;
}

TEST(CharacteristicsTest, ColdWarmHotOverSevenDraws) {
  auto draws = Draws({"123", "456", "789", "111", "222", "333", "012", "999"});
  EXPECT_EQ(DigitClassString(DigitFamily::kColdWarmHot, draws), "C=0456789;W=3;H=12");
  EXPECT_EQ(GetCWHCharacterFromRows(draws, "310"), "温热冷");
}

TEST(CharacteristicsTest, RepeatedDigitCountsOncePerDraw) {
  // The 2 repeated in 122 counts once for that draw, leaving it cold beside 0, 1 and 9.
  auto draws = Draws({"122", "345", "345", "345", "678", "678", "678"});
  EXPECT_EQ(DigitClassString(DigitFamily::kColdWarmHot, draws), "C=0129;W=;H=345678");
}

TEST(CharacteristicsTest, RepeatSkipMiddle) {
  auto draws = Draws({"123", "345"});
  EXPECT_EQ(DigitClassString(DigitFamily::kRepeatSkipMiddle, draws), "R=123;S=45;M=06789");
  EXPECT_EQ(GetRSMCharacterFromRows(draws, "136"), "复复中");
}

TEST(CharacteristicsTest, NeighbourIsolatedPassed) {
  auto draws = Draws({"258"});
  EXPECT_EQ(DigitClassString(DigitFamily::kNeighbourIsolatedPassed, draws), "N=134679;A=0;P=258");
  EXPECT_EQ(GetNAPCharacterFromRows(draws, "890"), "传邻孤");
}

TEST(CharacteristicsTest, RiseFlatFall) {
  EXPECT_EQ(CompareAEL("258", "268"), "平升平");
  EXPECT_EQ(CompareAEL("258", "150"), "降平降");
}

TEST(CharacteristicsTest, FewerDrawsThanTheFamilyReads) {
  // Only the draws that exist are counted: with none, every digit is cold, middle or isolated.
  std::vector<DrawRecord> none;
  EXPECT_EQ(DigitClassString(DigitFamily::kColdWarmHot, none), "C=0123456789;W=;H=");
  EXPECT_EQ(DigitClassString(DigitFamily::kRepeatSkipMiddle, none), "R=;S=;M=0123456789");
  EXPECT_EQ(DigitClassString(DigitFamily::kNeighbourIsolatedPassed, none), "N=;A=0123456789;P=");
  EXPECT_EQ(GetAELCharacterFromRows(none, "123"), "");
  // A single draw fills the repeat class, while the skip class, filled from the older draw in the
  // two-draw case, stays empty.
  EXPECT_EQ(DigitClassString(DigitFamily::kRepeatSkipMiddle, Draws({"123"})), "R=123;S=;M=0456789");
}

}  // namespace
}  // namespace kelto
