// The validation run: how each family's items are judged on a drawn result, how wrong items add up
// per draw, and how the statistics follow the wrong totals.
#include "validation/core/validation_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/statistic_expansion.h"
#include "tests/validation/validation_fixture.h"
#include "validation/core/filter_section.h"

namespace kelto::validation {
namespace {

using testing::Drawn;

TEST(FilterSection, TakesTheLinesBetweenTheFilterAndToleranceHeadings) {
  EXPECT_EQ(FilterSectionLines({"[投注信息]", "投注期号=1", "[过滤]", "和值过滤=K|和值为:1",
                                "AC过滤=K|AC值:2", "[容错设置]", "设置容错=和值过滤|"}),
            (std::vector<std::string>{"和值过滤=K|和值为:1", "AC过滤=K|AC值:2"}));
  // Without the filter heading the reading starts at the second line and runs to the end.
  EXPECT_EQ(FilterSectionLines({"和值过滤=K|和值为:1", "AC过滤=K|AC值:2", "012路=K|012路:000"}),
            (std::vector<std::string>{"AC过滤=K|AC值:2", "012路=K|012路:000"}));
  EXPECT_TRUE(FilterSectionLines({}).empty());
}

TEST(FilterSection, ItemsAreCutAtSemicolonsBlanksAndControlsWithEmptyOnesDropped) {
  EXPECT_EQ(LineKey("常规过滤=和数值:5-22;"), "常规过滤");
  EXPECT_EQ(LineItems("常规过滤=和数值:5-22;;跨度值:1-9 余数值:0-2\t;"),
            (std::vector<std::string>{"和数值:5-22", "跨度值:1-9", "余数值:0-2"}));
  EXPECT_EQ(LineItems("关联过滤=I|F|和值=1T|D:和值=1"),
            (std::vector<std::string>{"I|F|和值=1T|D:和值=1"}));  // only the first "=" splits
  EXPECT_TRUE(LineItems("no equals sign;x").empty());
}

struct Judged {
  std::string value;
  Verdict verdict;
};

// The verdicts of the one family line `line` on the newest of `results`.
std::vector<Judged> JudgeNewest(const std::string& line, const std::vector<const char*>& results) {
  const DrawHistory drawn = Drawn(results, 2024010);
  ValidationPlan plan({line});
  std::vector<Judged> judged;
  RunValidation(plan, drawn, 2024011, 1, [&](const DrawOutcome& outcome) {
    for (const auto& family : outcome.verdicts)
      for (const ItemVerdict& v : family)
        judged.push_back({std::string(ShownValue(v, *outcome.draw)), v.verdict});
  });
  return judged;
}

TEST(ValidationRun, JudgesEachFamilyAsItsFilterWouldHaveActed) {
  const Verdict R = Verdict::kRight, W = Verdict::kWrong, N = Verdict::kNone;
  struct Case {
    std::string line;
    std::vector<const char*> draws;  // newest (the validated one) first
    std::vector<Judged> expected;
  } cases[] = {
      {"杀号过滤=杀百位:0123", {"073"}, {{"0", W}}},
      {"杀号过滤=杀百位:0123", {"473"}, {{"4", R}}},
      {"杀号过滤=杀跨度:7;杀合值:0;杀均值:3;杀千位:1",
       {"073"},
       {{"7", W}, {"0", W}, {"3", W}, {"", N}}},
      {"常规过滤=和数值:10-20", {"073"}, {{"10", R}}},
      {"常规过滤=和数值:10-20", {"999"}, {{"27", W}}},
      {"常规过滤=跨度值:0-6;AC值:2-3;质数个数:1-2;和数值:x-9",
       {"073"},
       {{"7", W}, {"3", R}, {"", N}, {"", N}}},
      // "D" inverts a condition line; band items are no items.
      {"AC过滤=E|0-1;K|AC值:3;D|AC值:3", {"073"}, {{"073", R}, {"073", W}}},
      {"交集过滤=K|交集:0123,0456789,3;D|交集:0,7,3", {"073"}, {{"符合", R}, {"不符合", W}}},
      // The history lines look at the draws before the validated one, not at the draw itself.
      {"历史开奖=K|0:直选类型:2;K|0:直选类型:1;D|0:组六类型:3",
       {"073", "500", "073", "307"},
       {{"符合", R}, {"不符合", W}, {"不符合", W}}},
      // A premise on the previous draw (500) that fails leaves the line right; a line without
      // a conclusion is never right.
      {"关联过滤=I|F|和值=5T|K:百位=0;I|F|和值=5T|D:百位=0;I|F|和值=6T|K:百位=9;"
       "I|C|百位=0,F|和值=5T|K:百位=9;I|C|百位=1,F|和值=5T|K:百位=9;I|F|和值=6",
       {"073", "500"},
       {{"073", R}, {"073", W}, {"073", R}, {"073", W}, {"073", R}, {"073", W}}},
      {"特征过滤=K|上下平特征:下上平;D|大中小特征:小大中;K|冷温热特征:冷冷冷;X|其它的特征:1",
       {"073"},
       {{"下上平", R}, {"小大中", W}, {"冷冷冷", R}, {"", N}}},
  };
  for (const Case& c : cases) {
    const std::vector<Judged> judged = JudgeNewest(c.line, c.draws);
    ASSERT_EQ(judged.size(), c.expected.size()) << c.line;
    for (std::size_t i = 0; i < judged.size(); ++i) {
      EXPECT_EQ(judged[i].value, c.expected[i].value) << c.line << " item " << i;
      EXPECT_EQ(judged[i].verdict, c.expected[i].verdict) << c.line << " item " << i;
    }
  }
}

TEST(ValidationRun, HistoryLinesWalkTheWholeHistoryBeforeTheDraw) {
  // The validated draw's result was last drawn 8001 draws before it: further back than the filter
  // run's window, but still within the history the validation walks.
  std::vector<const char*> results(8003, "111");
  results[0] = "073";
  results[8001] = "073";
  const DrawHistory drawn = Drawn(results, 2040000);
  ValidationPlan plan({"历史开奖=K|0:直选类型:9000;K|0:直选类型:x;K|0:直选类型:8000"});
  std::vector<Verdict> seen;
  RunValidation(plan, drawn, 2040001, 1, [&](const DrawOutcome& o) {
    for (const ItemVerdict& v : o.verdicts[0]) seen.push_back(v.verdict);
  });
  EXPECT_EQ(seen, (std::vector<Verdict>{Verdict::kRight, Verdict::kRight, Verdict::kWrong}));
}

TEST(ValidationRun, StoredCharacteristicsAreShownUnderEitherSpellingOfRiseFlatFall) {
  std::vector<DrawRecord> draws = {{2024002, "073", "温温热", "复隔中", "升平降", "邻孤传"},
                                   {2024001, "500", "", "", "", ""}};
  const DrawHistory drawn(std::move(draws));
  ValidationPlan plan({"特征过滤=K|复隔中特征:复隔中;K|升平降特征:升升升;D|升降平特征:升平降"});
  std::vector<std::pair<std::string, Verdict>> seen;
  RunValidation(plan, drawn, 2024003, 1, [&](const DrawOutcome& o) {
    for (const ItemVerdict& v : o.verdicts[0]) seen.emplace_back(v.value, v.verdict);
  });
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, Verdict>>{{"复隔中", Verdict::kRight},
                                                                {"升平降", Verdict::kWrong},
                                                                {"升平降", Verdict::kWrong}}));
}

TEST(ValidationRun, UnknownFamiliesAndFamiliesWithoutItemsAddNothing) {
  const DrawHistory drawn = Drawn({"073"}, 2024001);
  ValidationPlan plan(
      {"智能过滤=E|0-3;K|智能一", "和值过滤=E|0-1", "数据类型=", "AC过滤=K|AC值:1", "没有等号"});
  ASSERT_EQ(plan.families().size(), 3u);
  std::vector<int> totals, rows;
  RunValidation(plan, drawn, 2024002, 60, [&](const DrawOutcome& o) {
    totals.push_back(o.wrong_total);
    rows.push_back(o.rows);
  });
  EXPECT_EQ(totals, std::vector<int>{1});
  EXPECT_EQ(rows, std::vector<int>{1});
}

TEST(ValidationRun, ValidatesTheDrawsBeforeTheIssueNewestFirstAndCutsTheCountToThem) {
  std::vector<DrawRecord> forty;
  for (int i = 0; i < 40; ++i)
    forty.push_back({2024040 - i, i == 0 ? "999" : "123", "", "", "", ""});
  ValidationPlan plan({"和值过滤=K|和值为:6"});
  std::vector<std::int64_t> issues;
  const ValidationSummary summary =
      RunValidation(plan, DrawHistory(forty), 2024041, 60,
                    [&](const DrawOutcome& o) { issues.push_back(o.draw->issue); });
  EXPECT_EQ(summary.validated, 40);
  EXPECT_EQ(summary.draw_count, 40);  // 60 asked, 40 drawn: probabilities over 40
  EXPECT_EQ(issues.front(), 2024040);
  EXPECT_EQ(issues.back(), 2024001);
  EXPECT_EQ(summary.statistics.row(0).occurrences, 1);
  EXPECT_EQ(summary.statistics.row(5).occurrences, 39);

  // Only draws before the issue count, and a count of 0 validates nothing.
  EXPECT_EQ(RunValidation(plan, DrawHistory(forty), 2024011, 60, nullptr).draw_count, 10);
  const ValidationSummary none = RunValidation(plan, DrawHistory(forty), 2024041, 0, nullptr);
  EXPECT_EQ(none.validated, 0);
  EXPECT_EQ(Percentage(none.statistics.row(5).occurrences, none.draw_count), "0.00");
}

TEST(ValidationRun, StatisticalItemsAreMinedOnceFromTheHistoryBeforeTheNewestDraw) {
  // The draws before the newest validated one (555) are 123, 222, 555, 114: the sum 6 is in the
  // 40%-100% band for both bet types. Mined again before the next draw (123), the 组三 draws would
  // be 222, 555 and 114, and the sum 15 would join.
  const DrawHistory drawn = Drawn({"555", "123", "222", "555", "114"}, 2024005);
  ValidationPlan plan({"超级过滤=E|0-1;I|C|投注类型=所有T|K:4Q和值:40%-100%"});
  std::vector<std::vector<std::string>> items;
  RunValidation(plan, drawn, 2024006, 3, [&](const DrawOutcome&) {
    std::vector<std::string> now;
    for (std::size_t i = 0; i < plan.families()[0].size(); ++i)
      now.push_back(plan.families()[0].item(i));
    items.push_back(now);
  });
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], (std::vector<std::string>{"I|C|投注类型=组三T|K:和值=6",
                                                "I|C|投注类型=组六T|K:和值=6"}));
  EXPECT_EQ(items[2], items[0]);
}

TEST(ValidationRun, StatisticalItemsStopAtTheExpansionBoundAndSaySo) {
  const DrawHistory drawn = Drawn({"555", "123", "222", "555", "114", "907"}, 2024006);
  std::string line = "超级过滤=";
  // 2800 premise combinations an item: some 140 items pass the bound on the work of expanding.
  for (int i = 0; i < 150; ++i) line += "I|C|和值=所有,C|百位=所有,C|十位=所有T|K:5Q数字:0%-100%;";
  ValidationPlan plan({line, "和值过滤=K|和值为:15"});
  const ValidationSummary summary = RunValidation(plan, drawn, 2024007, 1, nullptr);
  EXPECT_EQ(summary.notice, ExpansionLimitNotice());
  EXPECT_LE(plan.families()[0].size(), kMaxExpandedLines);
  EXPECT_EQ(summary.validated, 1);
  EXPECT_EQ(RunValidation(plan, drawn, 2024007, 1, nullptr).notice, ExpansionLimitNotice());
  ValidationPlan small({"和值过滤=K|和值为:15"});
  EXPECT_TRUE(RunValidation(small, drawn, 2024007, 1, nullptr).notice.empty());
}

TEST(Statistics, ATwoWrongDrawCountsInEveryRangeHoldingTwoAndEndsTheWiderOmissions) {
  StatisticsBlock block;
  block.Record(0);
  block.Record(2);
  // Row one: no occurrence and its omission (W = 1) never ends.
  EXPECT_EQ(block.row(0).occurrences, 0);
  EXPECT_EQ(block.row(0).current, 0);
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(block.row(r).occurrences, r == 1 ? 1 : 0) << r;
    EXPECT_EQ(block.row(r).current, 1) << r;  // a gap of one draw ended by the W = 2 draw
    EXPECT_EQ(block.row(r).largest, 1) << r;
  }
  for (int k = 0; k < StatisticsBlock::kRanges; ++k) {
    const auto [lo, hi] = StatisticsBlock::kRangeBounds[k];
    const int expected = (lo <= 0 && 0 <= hi) + (lo <= 2 && 2 <= hi);
    EXPECT_EQ(block.range(k).occurrences, expected) << lo << "-" << hi;
  }
}

TEST(Statistics, OmissionsCountTheGapsBetweenOccurrencesButNotAfterTheOldest) {
  StatisticsBlock block;
  for (int w : {0, 1, 3, 1, 0, 2, 2}) block.Record(w);
  const EventTrack& all_right = block.row(5);
  EXPECT_EQ(all_right.occurrences, 2);
  EXPECT_EQ(all_right.current, 0);
  EXPECT_EQ(all_right.largest, 3);
  const EventTrack& one = block.row(0);  // at draws 2 and 4 (newest is 1)
  EXPECT_EQ(one.current, 1);
  EXPECT_EQ(one.largest, 1);  // the three draws after the oldest occurrence are no omission
  const EventTrack& never = block.range(9);  // 3-4 holds once, at draw 3
  EXPECT_EQ(never.current, 2);
  EXPECT_EQ(never.largest, 2);
}

TEST(Statistics, PercentagesHaveTwoDecimalsRoundedHalfUp) {
  EXPECT_EQ(Percentage(1, 12), "8.33");
  EXPECT_EQ(Percentage(12, 12), "100.00");
  EXPECT_EQ(Percentage(1, 32), "3.13");  // 3.125: a tie goes up
  EXPECT_EQ(Percentage(2, 3), "66.67");
  EXPECT_EQ(Percentage(0, 0), "0.00");
}

}  // namespace
}  // namespace kelto::validation
