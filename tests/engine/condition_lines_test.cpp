#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/indicators.h"
#include "engine/line_tests.h"
#include "engine/run_context.h"
#include "tests/engine/condition_fixture.h"

namespace kelto {
namespace {

struct Case {
  LineTest test;
  const char* line;
  const char* number;
  bool holds;  // the line test, before any "D" inversion
};

class ConditionLinesTest : public ::testing::Test {
 protected:
  DrawHistory history_ = testing::DozenDraws();
  RunContext context_{history_, testing::kNextIssue};

  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.line) + " / " + c.number);
      CompiledLine line = CompiledLine::Compile(c.line, c.test);
      EXPECT_EQ(line.TestHolds(c.number, context_), c.holds);
    }
  }
  bool Text(const char* text, LineTest test, const char* number) {
    return context_.TestConditionText(text, test, number).holds;
  }
};

TEST_F(ConditionLinesTest, ToleranceBandWalksTheLinesInOrder) {
  // Two failures where the band allows one; one failure passes.
  EXPECT_FALSE(Text("E|0-1\r\nK|AC值:1\r\nK|AC值:2", LineTest::kAc, "124"));
  EXPECT_TRUE(Text("E|0-1\r\nK|AC值:1\r\nK|AC值:2", LineTest::kAc, "122"));
  // No line fails, fewer than the lower bound: every number fails.
  EXPECT_FALSE(Text("E|1-1\r\nK|AC值:1,2,3", LineTest::kAc, "124"));
  // A band after a failing line does not protect it.
  EXPECT_FALSE(Text("K|AC值:9\r\nE|0-5", LineTest::kAc, "124"));
  // Without a band every line must hold.
  EXPECT_TRUE(Text("K|AC值:3\r\nK|AC值:1,3", LineTest::kAc, "124"));
  EXPECT_FALSE(Text("K|AC值:3\r\nK|AC值:1", LineTest::kAc, "124"));
  // Blanks and stray line feeds vanish; an empty line is no line, and a text of none is not judged.
  EXPECT_TRUE(Text(" K | AC值 : 3 \r\n\r\n\n", LineTest::kAc, "124"));
  EXPECT_TRUE(context_.Compile(" \r\n \n", LineTest::kAc).empty());
}

TEST_F(ConditionLinesTest, FailedLinesAreCountedAgainstTheBand) {
  TextVerdict v =
      context_.TestConditionText("E|1-2\r\nK|AC值:1\r\nK|AC值:3\r\nK|AC值:2", LineTest::kAc, "124");
  EXPECT_TRUE(v.holds);
  EXPECT_EQ(v.failed_lines, 2);
  // A third failure is beyond the band's upper bound: the text fails at once.
  EXPECT_FALSE(
      context_.TestConditionText("E|0-2\r\nK|AC值:1\r\nK|AC值:1\r\nK|AC值:1", LineTest::kAc, "124")
          .holds);
}

// Explain walks as Test does and names the lines: the tolerated failures, then the one that broke
// the band; or the band line when too few lines failed for it.
TEST_F(ConditionLinesTest, ExplanationNamesTheFailingLinesAndTheBand) {
  const struct {
    const char* text;
    bool holds;
    std::vector<std::size_t> failed;
    int band_line;
  } cases[] = {
      {"E|0-1\r\nK|AC值:1\r\nK|AC值:3\r\nK|AC值:2\r\nK|AC值:1", false, {1, 3}, 0},
      {"E|0-1\r\nK|AC值:1\r\nK|AC值:3", true, {1}, 0},
      {"E|1-1\r\nK|AC值:3", false, {}, 0},
      {"K|AC值:3\r\nK|AC值:2\r\nK|AC值:1", false, {1}, -1},
      {"E|0-1\r\nK|AC值:1\r\nE|2-3\r\nK|AC值:3", false, {1}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const CompiledConditionText text = context_.Compile(c.text, LineTest::kAc);
    const TextExplanation e = text.Explain("124", context_);  // AC value 3
    EXPECT_EQ(e.verdict.holds, c.holds);
    EXPECT_EQ(e.verdict.holds, text.Test("124", context_).holds);
    EXPECT_EQ(e.verdict.failed_lines, text.Test("124", context_).failed_lines);
    EXPECT_EQ(e.failed, c.failed);
    EXPECT_EQ(e.band_line, c.band_line);
  }
}

// The validation's view: every item judged on its own, the band ignored, "D" inverted.
TEST_F(ConditionLinesTest, FailingLinesJudgesEveryLineOnItsOwn) {
  const CompiledConditionText text = context_.Compile(
      "E|0-0\r\nK|AC值:1\r\nD|AC值:3\r\nK|AC值:3\r\nD|AC值:2\r\nK|AC值:2", LineTest::kAc);
  EXPECT_EQ(text.FailingLines("124", context_), (std::vector<std::size_t>{1, 2, 5}));
  EXPECT_EQ(text.FailingLines("122", context_), (std::vector<std::size_t>{1, 3, 4}));
}

TEST_F(ConditionLinesTest, MalformedBandFailsLikeAMalformedLine) {
  EXPECT_FALSE(Text("E|x-1\r\nK|AC值:3", LineTest::kAc, "124"));
  EXPECT_FALSE(Text("E|", LineTest::kAc, "124"));
  // A failing malformed band can be tolerated by a band before it.
  EXPECT_TRUE(Text("E|1-1\r\nE|1", LineTest::kAc, "124"));
}

TEST_F(ConditionLinesTest, DeleteLinesInvertExceptOnRelationRows) {
  EXPECT_FALSE(Text("D|AC值:3", LineTest::kAc, "124"));
  EXPECT_TRUE(Text("D|AC值:3", LineTest::kAc, "122"));  // AC value 2
  // On a relation row "D" is the line's first character but not its verdict: a line without "T|"
  // fails whatever its first character is.
  EXPECT_FALSE(Text("D|F|和值=6", LineTest::kRelation, "123"));
  // 智能过滤 has no test: "K" lines fail, "D" lines hold.
  EXPECT_FALSE(Text("K|任何", LineTest::kIntelligent, "123"));
  EXPECT_TRUE(Text("D|任何", LineTest::kIntelligent, "123"));
  EXPECT_TRUE(Text("E|1-1\r\nK|任何", LineTest::kIntelligent, "123"));
}

TEST_F(ConditionLinesTest, NumericLists) {
  Check({
      {LineTest::kAc, "K|AC值:1,x,3", "111", true},
      {LineTest::kAc, "K|AC值:1,x,3", "124", false},  // the walk stops at x
      {LineTest::kAc, "K|AC值:3,", "124", true},      // a trailing "," matches nothing
      {LineTest::kAc, "K|AC值:,", "124", false},
      {LineTest::kAc, "K|AC值:99999999999999999999,3", "124", true},
      {LineTest::kSum, "K|和值为:010,20", "127", true},  // compared as integers
      {LineTest::kSum, "K|和值为:9", "127", false},
      {LineTest::kSum, "K|和值为:", "000", false},        // nine bytes: no values
      {LineTest::kSum, "K|和值:0", "000", false},         // shorter still
      {LineTest::kSumTail, "K|和尾值:6", "907", true},    // nine GBK bytes, twelve UTF-8 bytes
      {LineTest::kSumTail, "K|和尾值:06", "907", false},  // compared as text
      {LineTest::kDistance, "K|码距值:5,16", "900", true},
      {LineTest::kRoad, "K|012路:120", "150", true},
      {LineTest::kRoad, "K|012路:12", "150", false},
      {LineTest::kStraight, "K|直选号码:123,456", "456", true},
      {LineTest::kStraight, "K|直选号码:123,456", "789", false},
      {LineTest::kStraight, "K|X:直选=号码:073", "073", true},
      {LineTest::kStraight, "K|X:直选=号码:a73,073", "073", false},
  });
}

TEST_F(ConditionLinesTest, GroupHeadsOfTheStraightRowMatchSortedDigits) {
  Check({
      {LineTest::kStraight, "K|组6:123,456", "312", true},
      {LineTest::kStraight, "K|组6:123,456", "654", true},
      {LineTest::kStraight, "K|组6:321", "123", true},  // listed unsorted
      {LineTest::kStraight, "K|组6:123,456", "124", false},
      {LineTest::kStraight, "K|组6:112", "121", false},  // a group-3 bet under 组6
      {LineTest::kStraight, "K|组3:112", "211", true},
      {LineTest::kStraight, "K|组3:112,111", "111", false},  // three equal digits are neither
      {LineTest::kStraight, "K|组3:123", "321", false},
      {LineTest::kStraight, "K|组6:x12,123", "123", false},   // the walk ends at a non-digit value
      {LineTest::kStraight, "K|直选号码:123", "312", false},  // a plain head stays exact
      {LineTest::kStraight, "K|组63:123", "312", false},
  });
}

TEST_F(ConditionLinesTest, PatternLists) {
  Check({
      {LineTest::kOddEven, "K|奇偶型:奇偶偶,偶偶偶", "146", true},
      {LineTest::kOddEven, "K|奇偶型:x,偶偶偶", "246", true},  // no digit check here
      {LineTest::kBigSmall, "K|大小型:大小大", "507", true},
      {LineTest::kBigSmall, "K|大小型:大小大", "057", false},
      {LineTest::kPrime, "K|质合型:质合质", "147", true},
  });
}

TEST_F(ConditionLinesTest, DigitTests) {
  Check({
      {LineTest::kBanker, "K|P:1*3", "193", true},
      {LineTest::kBanker, "K|P:1*3,2**", "194", false},
      {LineTest::kBanker, "K|P:1*3,2**", "294", true},
      {LineTest::kBanker, "K|0:58,7", "705", true},
      {LineTest::kBanker, "K|0:58,7", "123", false},
      {LineTest::kType, "K|基本类型:ABA,AAA", "121", true},
      {LineTest::kType, "K|基本类型:ABA,AAA", "112", false},
      {LineTest::kType, "K|连号类型:顺序三连", "901", true},
      {LineTest::kType, "K|类型", "111", false},  // no ":" and no category
      {LineTest::kPair, "K|0:12", "125", true},
      {LineTest::kPair, "K|0:12", "152", false},
      {LineTest::kPair, "K|1:12", "152", true},
      {LineTest::kPair, "K|2:12", "512", true},
      {LineTest::kPair, "K|3:11", "211", true},
      {LineTest::kPair, "K|3:11", "213", false},
      {LineTest::kPair, "K|3:13", "351", true},
      {LineTest::kPair, "K|3:1", "111", false},  // not a pair
      {LineTest::kPair, "K|4:12", "123", false},
      {LineTest::kCross, "K|交集:0123,456,789", "047", true},
      {LineTest::kCross, "K|交集:0123,456,789", "074", false},
      {LineTest::kCross, "K|交集:0123,456", "047", false},
      {LineTest::kCross, "K|交集0123,456,789", "047", false},
      {LineTest::kDigitCount, "K|:0369,G个1-2", "312", true},   // 3 only: n = 1
      {LineTest::kDigitCount, "K|:0369,G个1-2", "124", false},  // n = 0
      {LineTest::kDigitCount, "K|:0369,G个1-2", "369", false},  // n = 3
      {LineTest::kDigitCount, "K|:0369", "312", false},         // no "G"
      {LineTest::kDigitCount, "K|:0369,G个x", "312", false},
  });
}

TEST_F(ConditionLinesTest, TraitsAgainstTheIssue) {
  Check({
      {LineTest::kTrait, "K|冷温热特征:冷冷冷,温热冷", "310", true},
      {LineTest::kTrait, "K|复隔中特征:复隔中", "147", true},
      {LineTest::kTrait, "K|邻孤传特征:邻孤传", "051", true},
      {LineTest::kTrait, "K|升降平特征:升平升", "224", true},
      {LineTest::kTrait, "K|升平降特征:升平升", "224", false},  // the filter run's spelling only
      {LineTest::kTrait, "K|上下平特征:下平上", "159", true},
      {LineTest::kTrait, "K|大中小特征:小大大", "079", true},
      {LineTest::kTrait, "K|大中小特征", "079", false},
      {LineTest::kPositionTrait, "K|十位过滤:奇偶-奇", "113", true},
      {LineTest::kPositionTrait, "K|十位过滤:奇偶-奇", "213", true},
      {LineTest::kPositionTrait, "K|十位过滤:奇偶-奇", "123", false},
      {LineTest::kPositionTrait, "K|个位过滤:012-2", "002", true},
      {LineTest::kPositionTrait, "K|个位过滤:大小-大", "005", true},
      {LineTest::kPositionTrait, "K|个位过滤:大小-大", "550", false},
      {LineTest::kPositionTrait, "K|百位过滤:冷温热-热,大小-大", "031", false},
      {LineTest::kPositionTrait, "K|百位过滤:冷温热-热,大小-大", "131", true},
      {LineTest::kPositionTrait, "K|百位过滤:升降平-升", "224", true},
      {LineTest::kPositionTrait, "K|千位过滤:奇偶-奇", "111", false},
      {LineTest::kPositionTrait, "K|百位过滤:奇偶", "111", false},  // no value
  });
  EXPECT_EQ(TraitFieldName("升降平-升"), "升平降特征");
  EXPECT_EQ(TraitFieldName("大中小-大"), "大中小特征");
  EXPECT_EQ(TraitFieldName("奇偶-奇"), "奇偶特征");
  EXPECT_EQ(TraitFieldName("其它-x"), "");
}

TEST_F(ConditionLinesTest, HistoryCriteria) {
  Check({
      {LineTest::kHistory, "K|0:直选类型:3", "789", true},
      {LineTest::kHistory, "K|0:直选类型:2", "789", false},
      {LineTest::kHistory, "K|0:直选类型:x", "246", true},   // not a number: every draw
      {LineTest::kHistory, "K|0:直选类型:99", "246", true},  // more than there are
      {LineTest::kHistory, "K|0:差值两码,组选两码:1", "123", true},
      {LineTest::kHistory, "K|0:差值两码,组选两码:1", "124", false},
      {LineTest::kHistory, "K|0:定位两码:1", "129", true},
      {LineTest::kHistory, "K|0:定位两码:1", "913", false},
      {LineTest::kHistory, "K|0:任意两码:1", "913", true},
      {LineTest::kHistory, "K|0:组三类型:11", "505", true},
      {LineTest::kHistory, "K|0:组三类型:10", "505", false},
      {LineTest::kHistory, "K|0:组六类型:1", "321", true},
      {LineTest::kHistory, "K|0:组六类型:12", "555", false},
      {LineTest::kHistory, "K|0:和值,跨度:1", "600", true},
      {LineTest::kHistory, "K|0:余数:1", "000", true},
      {LineTest::kHistory, "K|0:码距:1", "123", true},
      {LineTest::kHistory, "K|0:合值:1", "060", true},
      {LineTest::kHistory, "K|0:大小比,奇偶比:1", "014", true},
      {LineTest::kHistory, "K|0:奇偶比:1", "135", false},
      // The number's characteristic strings against the issue, compared with the stored ones of
      // the newest draw (冷冷热 / 复复中 / 邻孤传 / 升平降).
      {LineTest::kHistory, "K|0:冷温热特征:1", "041", true},
      {LineTest::kHistory, "K|0:冷温热特征:0", "041", false},
      {LineTest::kHistory, "K|0:复隔中特征:1", "120", true},
      {LineTest::kHistory, "K|0:复隔中特征:1", "121", false},
      {LineTest::kHistory, "K|0:邻孤传特征:1", "051", true},
      {LineTest::kHistory, "K|0:升降平特征:1", "220", true},
      {LineTest::kHistory, "K|0:升降平特征:1", "023", false},
      {LineTest::kHistory, "K|0:未知:12", "123", false},
      {LineTest::kHistory, "K|0:直选类型", "123", false},  // no ":" before the count
      {LineTest::kHistory, "K|0:直选类型:-1", "123", false},
  });
}

// The history lines look bets up in a digest; this walks the draws one by one instead, as the rule
// reads, and both must agree for every number, criterion and count.
TEST_F(ConditionLinesTest, HistoryDigestAgreesWithAWalkOfTheDraws) {
  auto pairs = [](std::string_view n) {
    std::string g = GroupForm(n);
    return std::vector<std::string>{{g[0], g[1]}, {g[0], g[2]}, {g[1], g[2]}};
  };
  auto holds = [&](std::string_view criterion, std::string_view n, const DrawRecord& row) {
    const std::string_view r = row.result;
    if (criterion == "直选类型") return r == n;
    if (criterion == "定位两码") {
      auto a = pairs(n), b = pairs(r);
      return a[0] == b[0] || a[1] == b[1] || a[2] == b[2];
    }
    if (criterion == "组三类型") return IsGroupThree(n) && GroupForm(n) == GroupForm(r);
    if (criterion == "任意两码") {
      for (const auto& a : pairs(n))
        for (const auto& b : pairs(r))
          if (a == b) return true;
      return false;
    }
    if (criterion == "组六类型") return IsGroupSix(n) && GroupForm(n) == GroupForm(r);
    if (criterion == "和值") return DigitSum(n) == DigitSum(r);
    if (criterion == "合值") return SumTail(n) == SumTail(r);
    if (criterion == "跨度") return SpanValue(n) == SpanValue(r);
    if (criterion == "余数") return RemainderValue(n) == RemainderValue(r);
    if (criterion == "码距") return CodeDistance(n) == CodeDistance(r);
    if (criterion == "大小比") return BigSmallRatio(n) == BigSmallRatio(r);
    if (criterion == "奇偶比") return OddEvenRatio(n) == OddEvenRatio(r);
    if (criterion == "大小特征") return BigSmallPattern(n) == BigSmallPattern(r);
    if (criterion == "奇偶特征") return OddEvenPattern(n) == OddEvenPattern(r);
    if (criterion == "质合特征") return PrimeCompositePattern(n) == PrimeCompositePattern(r);
    if (criterion == "012路特征") return Road012Pattern(n) == Road012Pattern(r);
    if (criterion == "上下平特征") return UpDownFlatPattern(n) == UpDownFlatPattern(r);
    if (criterion == "冷温热特征") return context_.CWHCharacter(n) == row.cwh;
    if (criterion == "复隔中特征") return context_.RSMCharacter(n) == row.rsm;
    if (criterion == "邻孤传特征") return context_.NAPCharacter(n) == row.nap;
    return context_.AELCharacter(n) == row.ael;
  };
  for (const char* criterion :
       {"直选类型",   "定位两码",   "组三类型",  "任意两码",  "组六类型",   "和值",
        "合值",       "跨度",       "余数",      "码距",      "大小比",     "奇偶比",
        "大小特征",   "奇偶特征",   "质合特征",  "012路特征", "上下平特征", "冷温热特征",
        "复隔中特征", "邻孤传特征", "升降平特征"}) {
    for (int count : {0, 1, 4, 12}) {
      const std::string line = "K|0:" + std::string(criterion) + ":" + std::to_string(count);
      CompiledLine compiled = CompiledLine::Compile(line, LineTest::kHistory);
      for (int i = 0; i < 1000; ++i) {
        std::string n = std::to_string(1000 + i).substr(1);
        bool expected = false;
        for (int row = 0; row < count; ++row) expected |= holds(criterion, n, history_[row]);
        ASSERT_EQ(compiled.TestHolds(n, context_), expected) << line << " / " << n;
      }
    }
  }
}

TEST_F(ConditionLinesTest, SingleLineFormsAgreeWithCompiledLines) {
  EXPECT_TRUE(TestPairLine("K|0:12", "123"));
  EXPECT_TRUE(TestSumLine("K|和值为:6", "123"));
  EXPECT_TRUE(TestHistoryLine("K|0:直选类型:1", "123", context_));
  EXPECT_TRUE(TestTraitLine("K|冷温热特征:温热冷", "310", context_));
  EXPECT_FALSE(TestCrossLine("", "123"));
  // A banker line given as it stands drops stray line feeds itself.
  EXPECT_TRUE(TestBankerLine("K|P:1*3\n", "193"));
}

}  // namespace
}  // namespace kelto
