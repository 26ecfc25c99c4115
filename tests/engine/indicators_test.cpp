/*
 * Checks the digit indicators and text utilities of three-digit numbers. Most tests loop over
 * AllNumbers() and compare each function with a formula recomputed in the test from the split
 * digits, so a changed definition fails on the first number where it differs. Worked examples then
 * pin single values, ties and edge cases such as triples. The last test feeds texts that are not
 * three digits and expects -1 from counts, an empty string from text values and false from
 * predicates. The tests share no state.
 */
#include "engine/indicators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kelto {
namespace {


struct Digits {
  int h, t, u;
};
// Reads n[0] to n[2] without checking the length, so it is called only on numbers taken from
// AllNumbers().
Digits Split(const std::string& n) { return {n[0] - '0', n[1] - '0', n[2] - '0'}; }

// --- Values of every number, checked against definitions stated independently of the engine ---

TEST(IndicatorsTest, AllNumbersRunsFrom000To999) {
  const std::vector<std::string> all = AllNumbers();
  ASSERT_EQ(all.size(), 1000u);
  EXPECT_EQ(all.front(), "000");
  EXPECT_EQ(all[73], "073");
  EXPECT_EQ(all.back(), "999");
  // Strict order between neighbours also rules out duplicates, so the 1000 entries are distinct
  // and in lexical order.
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1], all[i]);
}

TEST(IndicatorsTest, CountsSumsAndRatiosOfEveryNumber) {
  for (const std::string& n : AllNumbers()) {
    SCOPED_TRACE(n);
    auto [h, t, u] = Split(n);
    // d & 1 is 1 for odd digits, and "big" means 5 to 9; for "590" both counts are 2.
    int odd = (h & 1) + (t & 1) + (u & 1);
    int big = (h > 4) + (t > 4) + (u > 4);
    int sum = h + t + u;
    EXPECT_EQ(OddCount(n), odd);
    EXPECT_EQ(BigCount(n), big);
    EXPECT_EQ(DigitSum(n), sum);
    EXPECT_EQ(SpanValue(n), std::max({h, t, u}) - std::min({h, t, u}));
    // Both remainder checks must agree, because 100 and 10 are each 1 modulo 3; for "907", 907 % 3
    // = 1 and 16 % 3 = 1.
    EXPECT_EQ(RemainderValue(n), std::stoi(n) % 3);
    EXPECT_EQ(RemainderValue(n), sum % 3);
    // The tail is the last decimal character of the digit sum: "907" sums to 16, giving "6". A sum
    // over 3 never ends in .5, so lround picks the nearest integer.
    EXPECT_EQ(SumTail(n), std::to_string(sum).substr(std::to_string(sum).size() - 1));
    EXPECT_EQ(AverageText(n), std::to_string(std::lround(sum / 3.0)));
    // Ratios read as count:remainder out of three, so "590" gives "2:1".
    EXPECT_EQ(BigSmallRatio(n), std::to_string(big) + ":" + std::to_string(3 - big));
    EXPECT_EQ(OddEvenRatio(n), std::to_string(odd) + ":" + std::to_string(3 - odd));
  }
}

TEST(IndicatorsTest, PerPositionPatternsOfEveryNumber) {
  const char* odd_even[] = {"偶", "奇"};
  const char* big_small[] = {"小", "大"};
  const std::string primes = "12357";  // 1 counts as prime, 0 as composite
  for (const std::string& n : AllNumbers()) {
    SCOPED_TRACE(n);
    std::string oe, bs, pc, road;
    for (char c : n) {
      int d = c - '0';
      oe += odd_even[d % 2];
      // The index is the bool d >= 5, the same threshold as BigCount's d > 4.
      bs += big_small[d >= 5];
      pc += primes.find(c) != std::string::npos ? "质" : "合";
      // Each digit modulo 3 becomes one character: "158" gives "122".
      road += std::to_string(d % 3);
    }
    EXPECT_EQ(OddEvenPattern(n), oe);
    EXPECT_EQ(BigSmallPattern(n), bs);
    EXPECT_EQ(PrimeCompositePattern(n), pc);
    EXPECT_EQ(Road012Pattern(n), road);
  }
}

TEST(IndicatorsTest, AcValueIsOneOnlyForTriplesAndTwoForRepeatsOrProgressions) {
  for (const std::string& n : AllNumbers()) {
    SCOPED_TRACE(n);
    auto [h, t, u] = Split(n);
    bool triple = h == t && t == u;
    bool repeat = h == t || t == u || h == u;
    int lo = std::min({h, t, u}), hi = std::max({h, t, u});
    // With distinct digits, the middle one is the sum minus lo and hi, and the digits are equally
    // spaced when twice the middle equals lo + hi. For "135", 6 == 1 + 5 gives AC 2; for "124", 4
    // != 5 gives 3. Digit order plays no part.
    bool progression = !repeat && 2 * (h + t + u - lo - hi) == lo + hi;
    int expected = triple ? 1 : (repeat || progression) ? 2 : 3;
    EXPECT_EQ(AcValue(n), expected);
  }
}

TEST(IndicatorsTest, BetTypeAndGroupClassesAgree) {
  for (const std::string& n : AllNumbers()) {
    SCOPED_TRACE(n);
    auto [h, t, u] = Split(n);
    // Two equalities imply the third, so the count is never 2.
    int equal_pairs = (h == t) + (t == u) + (h == u);  // 0 distinct, 1 one pair, 3 a triple
    EXPECT_EQ(IsGroupSix(n), equal_pairs == 0);
    EXPECT_EQ(IsGroupThree(n), equal_pairs == 1);
    // BetType splits only distinct from not distinct, so a triple gets "组三" even though
    // IsGroupThree is false for it.
    EXPECT_EQ(BetType(n), equal_pairs == 0 ? "组六" : "组三");  // a triple bets as 组三
  }
}

TEST(IndicatorsTest, GroupFormIsTheSortedPermutation) {
  for (const std::string& n : AllNumbers()) {
    SCOPED_TRACE(n);
    std::string g = GroupForm(n);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_TRUE(g[0] <= g[1] && g[1] <= g[2]);
    // is_permutation confirms that the sorted form uses exactly the number's digits, repeats
    // included.
    EXPECT_TRUE(std::is_permutation(g.begin(), g.end(), n.begin()));
  }
}

TEST(IndicatorsTest, CodeDistanceRunsFromTwoToSixteen) {
  // The sentinels lie outside any real distance. Strict < and > keep the first number to reach
  // each extreme, so lo_at and hi_at are the smallest numbers in ascending order with the minimum
  // and maximum.
  int lo = 99, hi = -99;
  std::string lo_at, hi_at;
  for (const std::string& n : AllNumbers()) {
    int d = CodeDistance(n);
    if (d < lo) lo = d, lo_at = n;
    if (d > hi) hi = d, hi_at = n;
  }
  EXPECT_EQ(lo, 2);
  EXPECT_EQ(lo_at, "136");
  EXPECT_EQ(hi, 16);
  EXPECT_EQ(hi_at, "900");
}

// --- Worked examples ---

TEST(IndicatorsTest, CodeDistanceExamples) {
  const std::pair<const char*, int> cases[] = {
      {"123", 5}, {"000", 9},  {"999", 9}, {"907", 9},
      {"180", 8}, {"900", 16}, {"136", 2}, {"091", 8},  // A = 1 + 7 and B = 9 - 1 tie, C = 7
      {"198", 7},                                       // B decides: A = 0, C = 0
      {"108", 7},                                       // C decides: A = 0, B = 0
  };
  // This loop has no SCOPED_TRACE, so streaming the number names the failing case.
  for (auto [n, expected] : cases) EXPECT_EQ(CodeDistance(n), expected) << n;
}

TEST(IndicatorsTest, SumTailAndAverageExamples) {
  const struct {
    const char* n;
    const char* tail;
    const char* average;
  } cases[] = {
      {"907", "6", "5"}, {"123", "6", "2"}, {"055", "0", "3"},
      {"000", "0", "0"}, {"999", "7", "9"}, {"001", "1", "0"},  // 1/3 rounds down
      {"011", "2", "1"},                                        // 2/3 rounds up
      {"112", "4", "1"},                                        // 4/3
      {"122", "5", "2"},                                        // 5/3
      {"899", "6", "9"},                                        // 26/3
  };
  // The average rounds to the nearest integer: 26/3 = 8.67 gives "9" and 4/3 gives "1".
  for (const auto& c : cases) {
    EXPECT_EQ(SumTail(c.n), c.tail) << c.n;
    EXPECT_EQ(AverageText(c.n), c.average) << c.n;
  }
}

TEST(IndicatorsTest, PatternExamples) {
  EXPECT_EQ(Road012Pattern("158"), "122");
  EXPECT_EQ(Road012Pattern("369"), "000");
  EXPECT_EQ(OddEvenPattern("146"), "奇偶偶");
  EXPECT_EQ(BigSmallPattern("519"), "大小大");
  EXPECT_EQ(PrimeCompositePattern("149"), "质合合");
  EXPECT_EQ(PrimeCompositePattern("205"), "质合质");
  EXPECT_EQ(BigSmallRatio("590"), "2:1");
  EXPECT_EQ(OddEvenRatio("590"), "2:1");
  EXPECT_EQ(OddEvenRatio("246"), "0:3");
  EXPECT_EQ(GroupForm("730"), "037");
}

TEST(IndicatorsTest, TripleSeven) {
  // A triple belongs to neither group class, yet BetType still labels it 组三; its span is 0 and its
  // AC value 1.
  EXPECT_EQ(BetType("777"), "组三");
  EXPECT_FALSE(IsGroupThree("777"));
  EXPECT_FALSE(IsGroupSix("777"));
  EXPECT_EQ(AcValue("777"), 1);
  EXPECT_EQ(SpanValue("777"), 0);
}

TEST(IndicatorsTest, HistoryFreePatterns) {
  const struct {
    const char* n;
    const char* up_down_flat;
    const char* big_mid_small;
  } cases[] = {
      {"159", "下平上", "小中大"},  // average 5
      {"122", "下平平", "小小小"},  // 5/3 rounds to 2
      {"001", "平平上", "小小小"},  // 1/3 rounds to 0
      {"079", "下上上", "小大大"},  // average 16/3 rounds to 5
      {"345", "下平上", "中中中"}, {"777", "平平平", "大大大"},
      {"269", "下平上", "小中大"},  // average 17/3 rounds to 6: 6 is level
      {"026", "下下上", "小小中"},  // average 8/3 rounds to 3
  };
  // Each digit is compared with the rounded average: below gives 下, equal gives 平, above gives 上.
  // For "159" the average is 5, so the result is 下平上. The big/mid/small column is per digit: in
  // these cases 0 to 2 are 小, 3 to 6 are 中, and 7 and 9 are 大.
  for (const auto& c : cases) {
    EXPECT_EQ(UpDownFlatPattern(c.n), c.up_down_flat) << c.n;
    EXPECT_EQ(BigMidSmallPattern(c.n), c.big_mid_small) << c.n;
  }
}

// --- Digit-text utilities ---

TEST(IndicatorsTest, IsDigitText) {
  // The empty text passes, since it has no character that fails.
  EXPECT_TRUE(IsDigitText(""));
  EXPECT_TRUE(IsDigitText("0123456789"));
  EXPECT_FALSE(IsDigitText("12 "));
  EXPECT_FALSE(IsDigitText("-1"));
  EXPECT_FALSE(IsDigitText("１２"));  // full-width digits are not digits
}

TEST(IndicatorsTest, SortDigitTextTrimsAndLeavesOtherTextAlone) {
  // Blanks, tabs and line ends are trimmed, and the rest is sorted only if it is all digits. Any
  // other text comes back unchanged, untrimmed included, as " 3a1 " shows; blank input gives "".
  const std::pair<const char*, const char*> cases[] = {
      {" 312 ", "123"}, {"3a1", "3a1"}, {" 3a1 ", " 3a1 "}, {"9090", "0099"},
      {"", ""},         {"   ", ""},    {"\t21\r\n", "12"}, {"7", "7"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(SortDigitText(in), out) << '"' << in << '"';
}

TEST(IndicatorsTest, SortThreeDigits) {
  EXPECT_EQ(SortThreeDigits("3", "1", "2"), "123");
  EXPECT_EQ(SortThreeDigits("9", "0", "9"), "099");
}

TEST(IndicatorsTest, PairInGroupFormLooksInTheSortedDigits) {
  // The value must appear as a contiguous run of the sorted form: "135" contains "13" and "135"
  // but not "15" or "31".
  EXPECT_TRUE(PairInGroupForm("315", "13"));   // group form 135
  EXPECT_FALSE(PairInGroupForm("315", "15"));  // not adjacent in 135
  EXPECT_FALSE(PairInGroupForm("315", "31"));  // the number's own order does not count
  EXPECT_TRUE(PairInGroupForm("315", "135"));
  EXPECT_TRUE(PairInGroupForm("990", "99"));
  EXPECT_FALSE(PairInGroupForm("315", ""));  // an empty value names no pair
}

TEST(IndicatorsTest, CountDigitsInSet) {
  const struct {
    const char* set;
    const char* n;
    int min, max;
    bool expected;
  } cases[] = {
      {"0369", "369", 3, 3, true},  {"1", "112", 2, 2, true}, {"1", "112", 0, 1, false},
      {"1", "112", 3, 3, false},    {"", "112", 0, 0, true},  {"789", "123", 0, 0, true},
      {"11", "112", 4, 4, true},     // every character of the set counts, repeats too
      {"0369", "369", 3, 2, false},  // an empty range holds nothing
  };
  // Each character of the set adds its own count of occurrences in the number, so set "11" on
  // "112" counts 2 + 2 = 4. The range is inclusive, and a minimum above the maximum holds nothing.
  for (const auto& c : cases)
    EXPECT_EQ(CountDigitsInSet(c.set, c.n, c.min, c.max), c.expected)
        << c.set << " " << c.n << " " << c.min << "-" << c.max;
}

TEST(IndicatorsTest, MatchWildcard) {
  const struct {
    const char* n;
    const char* pattern;
    bool expected;
  } cases[] = {
      {"123", "12*", true},  {"123", "1*", false}, {"103", "1*3", true},  {"193", "1*3", true},
      {"124", "1*3", false}, {"123", "***", true}, {"123", "123", true},  {"123", "1234", false},
      {"123", "", false},    {"123", "*2*", true}, {"123", "*3*", false}, {"123", "12**", false},
  };
  // '*' stands for exactly one character, and the lengths must match, so "1*" and "12**" fail on
  // "123"; an empty pattern never matches.
  for (const auto& c : cases)
    EXPECT_EQ(MatchWildcard(c.n, c.pattern), c.expected) << c.n << " " << c.pattern;
}

TEST(IndicatorsTest, SharesDigit) {
  // The result is true when any character of the second text occurs in the number; an empty second
  // text never shares one.
  EXPECT_TRUE(SharesDigit("123", "34"));
  EXPECT_TRUE(SharesDigit("900", "0"));
  EXPECT_FALSE(SharesDigit("123", "4567890"));
  EXPECT_FALSE(SharesDigit("123", ""));
}

// --- Texts that are not three digits: a defined value, never a read past the end ---

TEST(IndicatorsTest, NonNumbersGiveDefinedValues) {
  const char* bad[] = {"", "1", "12", "1234", "12a", "a12", " 12", "1 2", "-12", "1.5"};
  for (const char* n : bad) {
    SCOPED_TRACE(std::string("\"") + n + "\"");
    EXPECT_FALSE(IsNumber(n));
    // -1 lies below every real count, sum or distance, so callers can tell a non-number apart.
    for (int v : {OddCount(n), BigCount(n), DigitSum(n), SpanValue(n), RemainderValue(n),
                  AcValue(n), CodeDistance(n)})
      EXPECT_EQ(v, -1);
    for (const std::string& s :
         {SumTail(n), AverageText(n), OddEvenPattern(n), BigSmallPattern(n),
          PrimeCompositePattern(n), Road012Pattern(n), BigSmallRatio(n), OddEvenRatio(n),
          BetType(n), GroupForm(n), UpDownFlatPattern(n), BigMidSmallPattern(n)})
      EXPECT_EQ(s, "");
    EXPECT_FALSE(IsGroupThree(n));
    EXPECT_FALSE(IsGroupSix(n));
    EXPECT_FALSE(PairInGroupForm(n, "1"));
    EXPECT_FALSE(CountDigitsInSet("0123456789", n, 0, 3));
    // Equal texts still fail, because a non-number is rejected before any matching.
    EXPECT_FALSE(MatchWildcard(n, n));
    EXPECT_FALSE(MatchWildcard(n, "***"));
    // Even a set holding the bad texts' own characters, such as space, '-', '.' and 'a', finds no
    // shared digit.
    EXPECT_FALSE(SharesDigit(n, "0123456789 -.a"));
  }
}

}  // namespace
}  // namespace kelto
