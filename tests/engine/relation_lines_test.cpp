#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/characteristics.h"
#include "engine/relation_condition.h"
#include "engine/relation_line.h"
#include "engine/run_context.h"
#include "engine/statistic_expansion.h"
#include "tests/engine/condition_fixture.h"

namespace kelto {
namespace {

using Lines = std::vector<std::string>;

class RelationLinesTest : public ::testing::Test {
 protected:
  DrawHistory history_ = testing::DozenDraws();  // previous draw 123, sum 6
  RunContext context_{history_, testing::kNextIssue};

  // The numbers among `numbers` that the line keeps.
  Lines Kept(const char* line, const Lines& numbers) {
    Lines kept;
    for (const std::string& n : numbers)
      if (TestRelationLine(line, n, context_)) kept.push_back(n);
    return kept;
  }
};

TEST_F(RelationLinesTest, PremiseOnThePreviousDraw) {
  const Lines numbers{"345", "355", "123", "900"};
  EXPECT_EQ(Kept("I|F|和值=10T|K:百位=3", numbers), numbers);  // premise fails: no effect
  EXPECT_EQ(Kept("I|F|和值=6T|K:百位=3", numbers), (Lines{"345", "355"}));
  EXPECT_EQ(Kept("I|F|和值=6T|D:百位=3", numbers), (Lines{"123", "900"}));
  // Stored characteristics of the previous draw.
  EXPECT_EQ(Kept("I|F|冷温热特征=冷冷热T|K:百位=3", numbers), (Lines{"345", "355"}));
  EXPECT_EQ(Kept("I|F|冷温热特征=热热热T|K:百位=3", numbers), numbers);
}

TEST_F(RelationLinesTest, PremiseOnTheCandidate) {
  // Span 5 and sum 10 are deleted; everything else stays.
  EXPECT_EQ(Kept("I|C|跨度=5T|D:和值=10", {"055", "505", "145", "226", "050"}),
            (Lines{"145", "226", "050"}));
  // A candidate's history characteristic is taken against the issue: 310 reads 温热冷.
  EXPECT_EQ(Kept("I|C|冷温热特征=温热冷T|D:百位=3", {"310", "311"}), (Lines{"311"}));
  // An unknown field holds, so the conclusion decides.
  EXPECT_EQ(Kept("I|C|未知=1T|K:奇偶比=1:2", {"124", "135"}), (Lines{"124"}));
}

TEST_F(RelationLinesTest, MalformedOrUnanchoredLines) {
  EXPECT_FALSE(TestRelationLine("I|F|和值=6", "345", context_));            // no "T|"
  EXPECT_FALSE(TestRelationLine("I|F|和值=6T|X:百位=3", "345", context_));  // neither K nor D
  // Without a previous draw an "F|" premise never applies; "C|" premises still do.
  RunContext first(0, {});
  EXPECT_TRUE(TestRelationLine("I|F|和值=6T|K:百位=3", "900", first));
  EXPECT_FALSE(TestRelationLine("I|C|和值=9T|K:百位=3", "900", first));
}

TEST_F(RelationLinesTest, ConditionFields) {
  struct C {
    const char* list;
    const char* number;
    bool holds;
  };
  for (const C& c : std::vector<C>{
           {"数字=7", "173", true},
           {"数字=", "173", false},
           {"百位=1", "173", true},
           {"十位=7", "173", true},
           {"个位=7", "173", false},
           {"两码=13", "315", true},
           {"两码=15", "315", false},
           {"前二=17", "173", true},
           {"后二=73", "173", true},
           {"和值=011", "173", true},
           {"和值=x", "173", false},
           {"跨度=6", "173", true},
           {"大小比=1:2", "173", true},
           {"投注类型=组三", "177", true},
           {"平均值=4", "173", true},
           {"余数=2", "173", true},
           {"AC值=3", "173", true},
           {"合值(尾数)=1", "173", true},
           {"码距值=5", "173", true},
           {"奇偶特征=奇奇奇", "173", true},
           {"012路特征=110", "173", true},
           {"大中小特征=小大中", "173", true},
           {"上下平特征=下上下", "173", true},
           {"C|百位=1,F|百位=1", "173", true},
           {"C|百位=1,F|百位=2", "173", false},
           {"", "173", true},
           {"无等号", "173", true},
       }) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(MatchConditionList(c.list, c.number, context_), c.holds);
  }
}

// A candidate's conditions are judged from field values computed once per run (the previous draw)
// or once per bet (the candidate); a past draw's are judged on its record. Both must agree for
// every field and value: a record made of the candidate and its characteristics stands in for it.
TEST_F(RelationLinesTest, CachedFieldValuesAgreeWithTheRecord) {
  const DrawRecord& previous = history_[0];
  for (const char* field :
       {"数字",       "百位",       "十位",      "个位",       "两码",       "前二",
        "后二",       "和值",       "跨度",      "大小比",     "奇偶比",     "投注类型",
        "平均值",     "余数",       "AC值",      "合值(尾数)", "码距值",     "奇偶特征",
        "大小特征",   "质合特征",   "012路特征", "大中小特征", "上下平特征", "邻孤传特征",
        "冷温热特征", "升平降特征", "复隔中特征"}) {
    const Lines items = FieldValueList(field);
    ASSERT_FALSE(items.empty()) << field;
    for (const char* number : {"000", "173", "955", "123"}) {
      const DrawRecord candidate{0,
                                 number,
                                 context_.CWHCharacter(number),
                                 context_.RSMCharacter(number),
                                 context_.AELCharacter(number),
                                 context_.NAPCharacter(number)};
      int holding = 0;
      for (const std::string& item : items) {
        const bool expected = MatchDrawConditions("C|" + item, candidate, previous);
        EXPECT_EQ(MatchConditionList("C|" + item, number, context_), expected) << item << number;
        holding += expected;
      }
      EXPECT_GE(holding, 1) << field << number;  // every number has a value in every list
    }
    int holding = 0;
    for (const std::string& item : items) {
      const bool expected = MatchDrawConditions("F|" + item, history_[5], previous);
      EXPECT_EQ(MatchConditionList("F|" + item, "000", context_), expected) << item;
      holding += expected;
    }
    EXPECT_GE(holding, 1) << field;
  }
}

// A candidate's history characteristics come from class tables the context builds once per issue;
// they must read as the characteristic functions read the draws, for every number and for issues
// with a full, a short and no history before them.
TEST_F(RelationLinesTest, CandidateCharacteristicsMatchTheDraws) {
  for (std::int64_t issue : {testing::kNextIssue, testing::kNextIssue - 5, testing::kNextIssue - 11,
                             testing::kNextIssue - 12}) {
    const RunContext context(history_, issue);
    const auto earlier = history_.Before(issue);
    for (int n = 0; n < 1000; ++n) {
      const std::string number = std::to_string(1000 + n).substr(1);
      ASSERT_EQ(context.CWHCharacter(number), GetCWHCharacterFromRows(earlier, number)) << issue;
      ASSERT_EQ(context.RSMCharacter(number), GetRSMCharacterFromRows(earlier, number)) << issue;
      ASSERT_EQ(context.NAPCharacter(number), GetNAPCharacterFromRows(earlier, number)) << issue;
      ASSERT_EQ(context.AELCharacter(number), GetAELCharacterFromRows(earlier, number)) << issue;
    }
  }
}

TEST_F(RelationLinesTest, FieldValueLists) {
  Lines pairs = FieldValueList("两码");
  ASSERT_EQ(pairs.size(), 55u);
  EXPECT_EQ(pairs.front(), "两码=00");
  EXPECT_EQ(pairs[10], "两码=11");
  EXPECT_EQ(pairs.back(), "两码=99");
  EXPECT_EQ(FieldValueList("前二").size(), 100u);
  EXPECT_EQ(FieldValueList("C|和值").front(), "和值=0");
  EXPECT_EQ(FieldValueList("C|和值").back(), "和值=27");
  EXPECT_EQ(FieldValueList("码距值").front(), "码距值=2");
  EXPECT_EQ(FieldValueList("大小比"),
            (Lines{"大小比=0:3", "大小比=1:2", "大小比=2:1", "大小比=3:0"}));
  Lines bms = FieldValueList("大中小特征");
  ASSERT_EQ(bms.size(), 27u);
  EXPECT_EQ(bms[1], "大中小特征=大大中");
  EXPECT_EQ(bms.back(), "大中小特征=小小小");
  EXPECT_EQ(FieldValueList("012路特征")[5], "012路特征=012");
  EXPECT_EQ(FieldValueList("奇偶特征")[4], "奇偶特征=偶偶奇");
  EXPECT_TRUE(FieldValueList("未知").empty());
}

TEST_F(RelationLinesTest, DrawConditionsUseStoredValues) {
  const DrawRecord& newest = history_[0];  // 123, stored 冷冷热
  const DrawRecord& before = history_[1];  // 456, nothing stored
  EXPECT_TRUE(MatchDrawConditions("C|冷温热特征=冷冷热,F|和值=15", newest, before));
  EXPECT_FALSE(MatchDrawConditions("F|冷温热特征=冷冷热", newest, before));
  EXPECT_TRUE(MatchDrawConditions("C|未知=1", newest, before));
  EXPECT_EQ(DrawFieldValue(newest, "和值"), "6");
  EXPECT_EQ(DrawFieldValue(newest, "复隔中特征"), "复复中");
  EXPECT_EQ(DrawFieldValue(newest, "未知"), "");
}

TEST(StatisticExpansionTest, ExpandAllValues) {
  EXPECT_EQ(ExpandAllValues("C|大小比=所有,F|余数=1"),
            (Lines{"C|大小比=0:3,F|余数=1", "C|大小比=1:2,F|余数=1", "C|大小比=2:1,F|余数=1",
                   "C|大小比=3:0,F|余数=1"}));
  Lines two = ExpandAllValues("C|余数=所有,F|投注类型=所有");
  EXPECT_EQ(two, (Lines{"C|余数=0,F|投注类型=组三", "C|余数=0,F|投注类型=组六",
                        "C|余数=1,F|投注类型=组三", "C|余数=1,F|投注类型=组六",
                        "C|余数=2,F|投注类型=组三", "C|余数=2,F|投注类型=组六"}));
  EXPECT_EQ(ExpandAllValues(""), (Lines{""}));
  // Without a subject prefix the values carry none either.
  EXPECT_EQ(ExpandAllValues("余数=所有"), (Lines{"余数=0", "余数=1", "余数=2"}));
  EXPECT_TRUE(ExpandAllValues("C|未知=所有").empty());
  // 100 × 100 × 28 combinations are beyond any statistic: nothing.
  EXPECT_EQ(ExpandAllValues("C|前二=所有,F|后二=所有").size(), 10000u);
  EXPECT_TRUE(ExpandAllValues("C|前二=所有,F|后二=所有,C|和值=所有").empty());
}

TEST(StatisticExpansionTest, PickValuesByFrequencyOnTheDozen) {
  DrawHistory history = testing::DozenDraws();
  auto draws = history.all();
  // The ten newest draws hold 30 digits; 1 comes up 6 times, exactly a fifth.
  EXPECT_EQ(PickValuesByFrequency("", "10Q数字:20%-100%", draws), (Lines{"数字=1"}));
  // Of the draws with sum 6 (123 and 222), 2 makes 4 of 6 digits.
  EXPECT_EQ(PickValuesByFrequency("C|和值=6", "10Q数字:20%-100%", draws), (Lines{"数字=2"}));
  // The predecessor is the next older draw: after a 456 came 123 (sum 6) once.
  EXPECT_EQ(PickValuesByFrequency("F|和值=15", "12Q和值:100%-100%", draws), (Lines{"和值=6"}));
  // The oldest draw (246, sum 12) is its own predecessor, and a count past the end of the history
  // walks it once: after a sum of 12 came 012 (3), 550 (10) and 246 itself (12), a third each.
  EXPECT_EQ(PickValuesByFrequency("F|和值=12", "100Q和值:30%-40%", draws),
            (Lines{"和值=3", "和值=10", "和值=12"}));
  // Pairs of the group form: 550 gives 05, 05 and 55.
  EXPECT_EQ(PickValuesByFrequency("C|投注类型=组三,C|跨度=5", "11Q两码:60%-100%", draws),
            (Lines{"两码=05"}));
  // Nothing qualifies, nothing parses, or nothing is known: nothing is picked.
  EXPECT_TRUE(PickValuesByFrequency("C|和值=27", "10Q数字:0%-100%", draws).empty());
  EXPECT_TRUE(PickValuesByFrequency("", "xQ数字:0%-100%", draws).empty());
  EXPECT_TRUE(PickValuesByFrequency("", "10Q数字:0%-x%", draws).empty());
  EXPECT_TRUE(PickValuesByFrequency("", "10Q数字0%-100%", draws).empty());
  EXPECT_TRUE(PickValuesByFrequency("", "10Q未知:0%-100%", draws).empty());
  EXPECT_TRUE(PickValuesByFrequency("", "10Q数字:0%-100%", {}).empty());
}

TEST(StatisticExpansionTest, SharesAreComparedExactly) {
  // 7 of 25 draws have sum 10: a share of exactly 28 %, which a floating-point share misjudges.
  std::vector<const char*> results(25, "000");
  for (int i = 0; i < 7; ++i) results[i * 3] = "145";
  std::vector<DrawRecord> draws;
  for (int i = 0; i < 25; ++i) draws.push_back({100 - i, results[i], "", "", "", ""});
  EXPECT_EQ(PickValuesByFrequency("", "25Q和值:28%-28%", draws), (Lines{"和值=10"}));
  EXPECT_EQ(PickValuesByFrequency("", "25Q和值:29%-100%", draws), (Lines{"和值=0"}));
}

TEST(StatisticExpansionTest, ExpandLinesKeepsOrdinaryLinesFirst) {
  DrawHistory history = testing::DozenDraws();
  EXPECT_EQ(ExpandStatisticLine("I|C|和值=6T|K:10Q数字:20%-100%", history.all()),
            (Lines{"I|C|和值=6T|K:数字=2"}));
  // Combinations first, then specifications, then the picked items, each in order.
  EXPECT_EQ(
      ExpandStatisticLine("I|C|投注类型=所有T|D:10Q数字:20%-100%,12Q和值:25%-25%", history.all()),
      (Lines{"I|C|投注类型=组三T|D:数字=1", "I|C|投注类型=组三T|D:数字=2",
             "I|C|投注类型=组三T|D:数字=3", "I|C|投注类型=组三T|D:和值=3",
             "I|C|投注类型=组三T|D:和值=6", "I|C|投注类型=组三T|D:和值=9",
             "I|C|投注类型=组三T|D:和值=10", "I|C|投注类型=组六T|D:和值=12"}));
  EXPECT_TRUE(ExpandStatisticLine("I|C|和值=6K:10Q数字:20%-100%", history.all()).empty());
  EXPECT_EQ(ExpandStatisticLines({"A%T|K:10Q数字:20%-100%", "E|0-1",
                                  "I|C|和值=6T|K:10Q数字:20%-100%", "I|C|和值=1T|K:百位=1"},
                                 history.all()),
            (Lines{"E|0-1", "I|C|和值=1T|K:百位=1", "I|T|K:数字=1", "I|C|和值=6T|K:数字=2"}));
}

// A statistical line's expansion is, by definition, PickValuesByFrequency of every combination and
// specification in order; the expansion walks the history once for each specification instead, and
// must give exactly the same lines.
TEST(StatisticExpansionTest, SingleWalkEqualsPickingPerCombination) {
  std::vector<DrawRecord> draws;
  unsigned seed = 7;
  const char* cwh[] = {"冷冷冷", "冷温热", "热热热", "温温温"};
  for (int i = 0; i < 400; ++i) {
    seed = seed * 1103515245u + 12345u;
    std::string r = std::to_string(1000 + (seed >> 8) % 1000).substr(1);
    draws.push_back({5000 - i, r, cwh[(seed >> 20) % 4], "复隔中", "升平降", "邻孤传"});
  }
  const char* lines[] = {
      "I|F|和值=所有,C|跨度=所有T|K:400Q数字:5%-100%",
      "I|C|大小比=所有,F|奇偶比=所有T|D:200Q两码:0%-2%,50Q和值:10%-100%",
      "I|F|冷温热特征=所有T|K:300Q百位:8%-100%",
      "I|C|数字=所有,F|余数=1T|K:150Q个位:0%-9%",
      "I|C|两码=所有T|D:400Q投注类型:50%-100%,xQ和值:0%-100%",
      "I|F|和值=10,C|数字=所有T|K:400Q跨度:20%-100%",
  };
  for (const char* line : lines) {
    const std::string_view text(line);
    const std::size_t t = text.find("T|");
    const std::string premise(text.substr(2, t - 2));
    const std::string kind(text.substr(t + 2, 1));
    const std::string after(text.substr(t + 4));
    std::vector<std::string> specifications;
    for (std::size_t start = 0, comma; start <= after.size(); start = comma + 1) {
      comma = after.find(',', start);
      if (comma == std::string::npos) comma = after.size();
      specifications.push_back(after.substr(start, comma - start));
    }
    Lines expected;
    for (const std::string& combination : ExpandAllValues(premise))
      for (const std::string& specification : specifications)
        for (const std::string& item : PickValuesByFrequency(combination, specification, draws))
          expected.push_back("I|" + combination + "T|" + kind + ":" + item);
    EXPECT_FALSE(expected.empty()) << line;
    EXPECT_EQ(ExpandStatisticLine(line, draws), expected) << line;
  }
}

TEST_F(RelationLinesTest, OneCompiledTextJudgedUnderSeveralRuns) {
  // The validation judges one compiled text against many draws: what a text notes about one run
  // (which lines cannot apply) must not leak into the next.
  CompiledConditionText text = context_.Compile("I|F|和值=6T|K:百位=3", LineTest::kRelation);
  RunContext earlier_run(history_, testing::kNextIssue - 1);  // previous draw 456, sum 15
  EXPECT_FALSE(text.Test("900", context_).holds);
  EXPECT_TRUE(text.Test("900", earlier_run).holds);
  EXPECT_FALSE(text.Test("900", context_).holds);
  EXPECT_TRUE(text.Test("300", context_).holds);
}

TEST_F(RelationLinesTest, SuperFilterRowIsExpandedOnceAtCompile) {
  CompiledConditionText text =
      context_.Compile("E|0-0\r\nI|C|和值=6T|K:10Q数字:20%-100%", LineTest::kSuperRelation);
  ASSERT_EQ(text.lines().size(), 2u);
  EXPECT_EQ(text.lines()[1].text(), "I|C|和值=6T|K:数字=2");
  EXPECT_TRUE(text.Test("024", context_).holds);
  EXPECT_FALSE(text.Test("033", context_).holds);
  EXPECT_TRUE(text.Test("555", context_).holds);
  // 关联过滤 does not expand: the "%" line is judged as it stands.
  EXPECT_EQ(context_.Compile("I|C|和值=6T|K:10Q数字:20%-100%", LineTest::kRelation).lines().size(),
            1u);
}

// One statistical line stays below the per-line cap, but a run holds many: together they stop at
// the run's bound, the rows compiled later get nothing more, and the earlier lines keep what they
// expanded.
TEST_F(RelationLinesTest, TheStatisticalLinesOfARunStopAtItsBound) {
  const char* line = "I|C|前二=所有,C|后二=所有T|K:12Q两码:0%-100%";
  const std::size_t one = ExpandStatisticLine(line, history_.all()).size();
  ASSERT_GT(one, 0u);
  std::string text;
  for (int i = 0; i < 300; ++i) text += std::string(line) + "\r\n";
  RunContext run(history_, testing::kNextIssue);
  const CompiledConditionText first = run.Compile(text, LineTest::kSuperRelation);
  EXPECT_TRUE(run.expansion_budget().exhausted());
  EXPECT_GT(first.lines().size(), one);
  EXPECT_LT(first.lines().size(), 300 * one);
  EXPECT_LE(first.lines().size(), kMaxExpandedLines);
  EXPECT_LE(run.expansion_budget().bytes(), kMaxExpandedBytes);
  EXPECT_TRUE(run.Compile(text, LineTest::kSuperRelation).empty());
  EXPECT_FALSE(ExpansionLimitNotice().empty());

  // A fresh run has its own budget; a modest text does not touch the bound.
  RunContext next(history_, testing::kNextIssue);
  EXPECT_EQ(next.Compile("I|C|和值=6T|K:10Q数字:20%-100%", LineTest::kSuperRelation).lines().size(),
            1u);
  EXPECT_FALSE(next.expansion_budget().exhausted());

  // Lines that pick nothing still cost their walks: they too stop at the bound.
  ExpansionBudget budget;
  const Lines idle(20'000, "I|F|和值=所有T|K:8000Q数字:101%-200%,8000Q两码:101%-200%");
  EXPECT_TRUE(ExpandStatisticLines(idle, history_.all(), &budget).empty());
  EXPECT_TRUE(budget.exhausted());
}

}  // namespace
}  // namespace kelto
