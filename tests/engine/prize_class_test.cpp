#include "engine/prize_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace kelto {
namespace {

TEST(PrizeClassTest, ClassifiesBetsAgainstDrawnNumbers) {
  struct Case {
    const char* bet;
    const char* drawn;
    PrizeClass expected;
  };
  const Case cases[] = {
      {"123", "123", PrizeClass::kDirect},     {"321", "123", PrizeClass::kGroupSix},
      {"124", "123", PrizeClass::kTwoDigits},  {"145", "123", PrizeClass::kOneDigit},
      {"456", "123", PrizeClass::kNoDigit},    {"121", "112", PrizeClass::kGroupThree},
      {"211", "112", PrizeClass::kGroupThree}, {"112", "112", PrizeClass::kDirect},
      {"111", "111", PrizeClass::kDirect},     {"113", "153", PrizeClass::kTwoDigits},
      {"221", "325", PrizeClass::kOneDigit},   {"111", "112", PrizeClass::kTwoDigits},
      {"112", "111", PrizeClass::kTwoDigits},  {"122", "112", PrizeClass::kTwoDigits},
      {"001", "100", PrizeClass::kGroupThree}, {"000", "999", PrizeClass::kNoDigit},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyBet(c.bet, c.drawn), c.expected) << c.bet << " against " << c.drawn;
  }
}

TEST(PrizeClassTest, GroupHitsOverlapWithTheDirectHit) {
  // The views list group hits by these tests alone, so a direct hit shows up there too.
  EXPECT_TRUE(IsGroup3Hit("112", "112"));
  EXPECT_TRUE(IsGroup3Hit("111", "111"));
  EXPECT_TRUE(IsGroup6Hit("123", "123"));
  EXPECT_FALSE(IsGroup6Hit("112", "121"));
  EXPECT_FALSE(IsGroup3Hit("123", "321"));
  EXPECT_FALSE(IsGroup3Hit("122", "112"));
  EXPECT_EQ(CountCommonDigits("123", "123"), 0);
  EXPECT_EQ(CountCommonDigits("121", "112"), 0);
}

TEST(PrizeClassTest, MoneyOfEachClass) {
  EXPECT_EQ(PrizeMoney(PrizeClass::kDirect), 1000);
  EXPECT_EQ(PrizeMoney(PrizeClass::kGroupThree), 320);
  EXPECT_EQ(PrizeMoney(PrizeClass::kGroupSix), 160);
  EXPECT_EQ(PrizeMoney(PrizeClass::kTwoDigits), 0);
}

// The older count walked the drawn number by first positions; it is kept here only as the yardstick
// the digit count must agree with wherever the walk was right.
int Pos(char x, std::string_view s) {
  const std::size_t p = s.find(x);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

int PositionWalkCount(std::string_view bet, std::string_view drawn) {
  if (bet == drawn || IsGroup3Hit(bet, drawn) || IsGroup6Hit(bet, drawn)) return 0;
  const int a = Pos(bet[0], drawn);
  int b = Pos(bet[1], drawn);
  if (b == a) b = Pos(bet[1], drawn.substr(a));
  int c = Pos(bet[2], drawn);
  if (c == a || c == b) c = Pos(bet[2], drawn.substr(c));
  return (a != 0) + (b != 0) + (c != 0);
}

TEST(PrizeClassTest, DigitCountAgreesWithThePositionWalkExceptForTriplesAgainstDoubles) {
  // The walk counts a triple bet three times against a drawn number holding its digit twice; the
  // digit count says 2. Everywhere else the two agree.
  int differing = 0;
  char bet[4];
  char drawn[4];
  for (int i = 0; i < 1000; ++i) {
    std::snprintf(bet, sizeof bet, "%03d", i);
    const bool triple = bet[0] == bet[1] && bet[1] == bet[2];
    for (int j = 0; j < 1000; ++j) {
      std::snprintf(drawn, sizeof drawn, "%03d", j);
      const int walk = PositionWalkCount(bet, drawn);
      const int count = CountCommonDigits(bet, drawn);
      const bool doubled = std::count(drawn, drawn + 3, bet[0]) == 2;
      if (triple && doubled) {
        ASSERT_EQ(walk, 3) << bet << " " << drawn;
        ASSERT_EQ(count, 2) << bet << " " << drawn;
        ++differing;
      } else {
        ASSERT_EQ(walk, count) << bet << " " << drawn;
      }
    }
  }
  // Ten triples, each against 3 places for the other digit times 9 other digits.
  EXPECT_EQ(differing, 10 * 3 * 9);
}

}  // namespace
}  // namespace kelto
