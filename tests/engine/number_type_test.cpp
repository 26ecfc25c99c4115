/*
 * Checks MatchNumberType for the categories 基本类型, 连号类型 and 隔号类型 over every number. Matching
 * collects which names in a list of types a number has, so a test can assert exactly one match or
 * none. Worked examples pin single answers. Whole-range tests compare against ring arithmetic on
 * the digits 0 to 9, where 9 and 0 count as neighbours. The last tests cover dash removal and
 * unknown categories, types and texts, all of which give false.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/indicators.h"

namespace kelto {
namespace {

// Each list holds the types of one family. 连号类型 is tested through three separate lists, so "123"
// can match 顺序三连 in one list and 十个两连 in another.
const std::vector<std::string> kBasic = {"AAA", "AAB", "ABA", "ABB", "ABC"};
const std::vector<std::string> kThreeInRow = {"顺序三连", "倒序三连", "乱序三连"};
const std::vector<std::string> kGroupThreeRow = {"组三正连", "组三倒连", "组三乱连"};
const std::vector<std::string> kTwoInRow = {"百十两连", "百个两连", "十个两连"};
const std::vector<std::string> kGap = {"不隔", "两隔", "三隔"};


// The types of `types` that the number has in `category`.
std::vector<std::string> Matching(const char* category, const std::vector<std::string>& types,
                                  const std::string& n) {
  // Types are kept in list order, so an expected vector compares element by element.
  std::vector<std::string> out;
  for (const std::string& t : types)
    if (MatchNumberType(category, t, n)) out.push_back(t);
  return out;
}

// Neighbours on the ring 0-9: 9 and 0 are adjacent.
bool RingAdjacent(int a, int b) { return (a - b + 10) % 10 == 1 || (b - a + 10) % 10 == 1; }
int Next(int d) { return (d + 1) % 10; }

TEST(NumberTypeTest, BasicTypes) {
  // Letters mark equal positions, so "737" is ABA because its first and last digits match.
  const std::pair<const char*, const char*> cases[] = {{"777", "AAA"}, {"773", "AAB"},
                                                       {"737", "ABA"}, {"377", "ABB"},
                                                       {"123", "ABC"}, {"000", "AAA"}};
  for (auto [n, type] : cases)
    EXPECT_EQ(Matching("基本类型", kBasic, n), std::vector<std::string>{type}) << n;
}

TEST(NumberTypeTest, ThreeInRowExamples) {
  const std::pair<const char*, const char*> cases[] = {
      {"901", "顺序三连"}, {"123", "顺序三连"}, {"890", "顺序三连"}, {"109", "倒序三连"},
      {"321", "倒序三连"}, {"098", "倒序三连"}, {"091", "乱序三连"}, {"190", "乱序三连"},
      {"019", "乱序三连"}, {"910", "乱序三连"}, {"089", "乱序三连"}, {"980", "乱序三连"},
      {"809", "乱序三连"}, {"132", "乱序三连"}, {"546", "乱序三连"},
  };
  for (auto [n, type] : cases)
    EXPECT_EQ(Matching("连号类型", kThreeInRow, n), std::vector<std::string>{type}) << n;
}

TEST(NumberTypeTest, ThreeInRowHoldsExactlyForConsecutiveRingDigits) {
  for (const std::string& n : AllNumbers()) {
    SCOPED_TRACE(n);
    int h = n[0] - '0', t = n[1] - '0', u = n[2] - '0';
    std::set<int> digits = {h, t, u};
    bool ring_run = false;
    // The digit set must equal three ring-consecutive digits starting at some k; k = 9 gives {9,
    // 0, 1}, which makes "091" and "190" runs.
    for (int k = 0; k < 10; ++k) ring_run |= digits == std::set<int>{k, Next(k), Next(Next(k))};
    std::vector<std::string> expected;
    // Ascending along the ring in reading order gives 顺序 ("901": 0 follows 9, 1 follows 0),
    // descending gives 倒序, any other order of a run gives 乱序, and a number that is no run has no
    // type.
    if (t == Next(h) && u == Next(t))
      expected = {"顺序三连"};
    else if (h == Next(t) && t == Next(u))
      expected = {"倒序三连"};
    else if (ring_run)
      expected = {"乱序三连"};
    EXPECT_EQ(Matching("连号类型", kThreeInRow, n), expected);
  }
}

TEST(NumberTypeTest, GroupThreeRowExamples) {
  const std::pair<const char*, const char*> cases[] = {
      {"900", "组三正连"}, {"122", "组三正连"}, {"556", "组三正连"}, {"990", "组三正连"},
      {"099", "组三倒连"}, {"221", "组三倒连"}, {"655", "组三倒连"}, {"009", "组三倒连"},
      {"909", "组三乱连"}, {"545", "组三乱连"}, {"090", "组三乱连"},
  };
  for (auto [n, type] : cases)
    EXPECT_EQ(Matching("连号类型", kGroupThreeRow, n), std::vector<std::string>{type}) << n;
}

TEST(NumberTypeTest, GroupThreeRowHoldsOnceForAdjacentPairsAndMirrors) {
  for (const std::string& n : AllNumbers()) {
    SCOPED_TRACE(n);
    int h = n[0] - '0', t = n[1] - '0', u = n[2] - '0';
    bool group_three = (h == t) + (t == u) + (h == u) == 1;
    // single and pair are meaningful only when group_three holds: for "900", single is 9 and pair
    // is 0.
    int single = h == t ? u : h == u ? t : h;  // the digit that is not repeated
    int pair = h == t ? h : u;
    std::vector<std::string> got = Matching("连号类型", kGroupThreeRow, n);
    // A group-three number has exactly one of the three types when its lone digit is a ring
    // neighbour of the pair digit, and none otherwise.
    EXPECT_EQ(got.size(), group_three && RingAdjacent(single, pair) ? 1u : 0u);
    // Reading the number backwards swaps 正 and 倒 and keeps 乱.
    std::string reversed(n.rbegin(), n.rend());
    std::vector<std::string> mirrored = Matching("连号类型", kGroupThreeRow, reversed);
    if (got == std::vector<std::string>{"组三正连"}) {
      EXPECT_EQ(mirrored, std::vector<std::string>{"组三倒连"});
    }
    if (got == std::vector<std::string>{"组三乱连"}) {
      EXPECT_EQ(mirrored, got);
    }
  }
}

// When a number has several adjacent pairs, the last in the order hundreds-tens, hundreds-units,
// tens-units names the type: "123" has 百十 and 十个 and gets 十个两连, while "213" has 百十 and 百个 and gets
// 百个两连.
TEST(NumberTypeTest, TwoInRowTakesTheLastAdjacentPair) {
  const std::pair<const char*, const char*> cases[] = {
      {"123", "十个两连"}, {"132", "十个两连"}, {"125", "百十两连"}, {"102", "百个两连"},
      {"213", "百个两连"}, {"900", "百个两连"}, {"095", "百十两连"}, {"590", "十个两连"},
      {"112", "十个两连"}, {"787", "十个两连"},
  };
  for (auto [n, type] : cases)
    EXPECT_EQ(Matching("连号类型", kTwoInRow, n), std::vector<std::string>{type}) << n;
}

TEST(NumberTypeTest, NoRowTypeWithoutAnAdjacentPair) {
  for (const std::string& n : AllNumbers()) {
    int h = n[0] - '0', t = n[1] - '0', u = n[2] - '0';
    // With no adjacent pair, both the run and the group-three row types are impossible, which the
    // branch below checks.
    bool any = RingAdjacent(h, t) || RingAdjacent(h, u) || RingAdjacent(t, u);
    EXPECT_EQ(Matching("连号类型", kTwoInRow, n).size(), any ? 1u : 0u) << n;
    if (!any) {
      EXPECT_TRUE(Matching("连号类型", kThreeInRow, n).empty()) << n;
      EXPECT_TRUE(Matching("连号类型", kGroupThreeRow, n).empty()) << n;
    }
  }
  EXPECT_TRUE(Matching("连号类型", kGroupThreeRow, "777").empty());
}

TEST(NumberTypeTest, GapTypes) {
  const std::pair<const char*, const char*> cases[] = {
      {"135", "三隔"}, {"028", "三隔"}, {"531", "三隔"}, {"246", "三隔"}, {"068", "三隔"},
      {"013", "两隔"}, {"123", "两隔"}, {"002", "两隔"}, {"022", "两隔"}, {"088", "两隔"},
      {"019", "两隔"}, {"079", "两隔"}, {"147", "不隔"}, {"000", "不隔"}, {"009", "不隔"},
  };
  for (auto [n, type] : cases)
    EXPECT_EQ(Matching("隔号类型", kGap, n), std::vector<std::string>{type}) << n;
}

// Every number has exactly one basic type and one gap type.
TEST(NumberTypeTest, EveryNumberHasOneBasicAndOneGapType) {
  for (const std::string& n : AllNumbers()) {
    EXPECT_EQ(Matching("基本类型", kBasic, n).size(), 1u) << n;
    EXPECT_EQ(Matching("隔号类型", kGap, n).size(), 1u) << n;
  }
}

TEST(NumberTypeTest, DashesAreRemovedFirst) {
  // Dashes are stripped before matching, so "-9-01" is tested as 901, and "1-1" leaves only two
  // digits and fails.
  EXPECT_TRUE(MatchNumberType("基本类型", "ABC", "1-2-3"));
  EXPECT_TRUE(MatchNumberType("连号类型", "顺序三连", "-9-01"));
  EXPECT_FALSE(MatchNumberType("基本类型", "AAA", "1-1"));
}

TEST(NumberTypeTest, UnknownCategoriesTypesAndTextsGiveFalse) {
  for (const std::string& n : AllNumbers()) {
    // 两码类型 matches no type for any number.
    for (const char* type : {"", "AAA", "AAB", "ABC", "三隔", "不隔", "顺序三连", "十个两连"})
      EXPECT_FALSE(MatchNumberType("两码类型", type, n)) << n;
  }
  EXPECT_FALSE(MatchNumberType("号码类型", "ABC", "123"));
  EXPECT_FALSE(MatchNumberType("", "ABC", "123"));
  // A type matches only within its own category.
  EXPECT_FALSE(MatchNumberType("基本类型", "三隔", "135"));  // a type of another category
  EXPECT_FALSE(MatchNumberType("隔号类型", "ABC", "135"));
  EXPECT_FALSE(MatchNumberType("连号类型", "ABC", "123"));
  EXPECT_FALSE(MatchNumberType("连号类型", "", "123"));
  EXPECT_FALSE(MatchNumberType("隔号类型", "", "147"));
  // "---" becomes empty once its dashes are removed, so it fails like "".
  for (const char* bad : {"", "1", "12", "1234", "12a", "---"}) {
    for (const char* category : {"基本类型", "连号类型", "隔号类型"})
      for (const auto* types : {&kBasic, &kThreeInRow, &kGroupThreeRow, &kTwoInRow, &kGap})
        EXPECT_TRUE(Matching(category, *types, bad).empty()) << bad;
  }
}

}  // namespace
}  // namespace kelto
