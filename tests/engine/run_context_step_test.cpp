// A context stepped back draw by draw must judge exactly like a context built for the older issue:
// the validation relies on it to move its history windows instead of rebuilding them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/condition_history.h"
#include "engine/condition_text.h"
#include "engine/indicators.h"
#include "engine/run_context.h"
#include "engine/statistic_expansion.h"
#include "tests/engine/condition_fixture.h"

namespace kelto {
namespace {

void ExpectSameDigest(const HistoryDigest& a, const HistoryDigest& b) {
  EXPECT_EQ(a.results, b.results);
  EXPECT_EQ(a.group_forms, b.group_forms);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a.sorted_pairs[i], b.sorted_pairs[i]);
  EXPECT_EQ(a.any_pairs, b.any_pairs);
  EXPECT_EQ(a.sums, b.sums);
  EXPECT_EQ(a.tails, b.tails);
  EXPECT_EQ(a.spans, b.spans);
  EXPECT_EQ(a.distances, b.distances);
  EXPECT_EQ(a.big_counts, b.big_counts);
  EXPECT_EQ(a.road_patterns, b.road_patterns);
  EXPECT_EQ(a.up_down_flat_patterns, b.up_down_flat_patterns);
  EXPECT_EQ(a.stored, b.stored);
}

TEST(HistoryTally, RemovingADrawUndoesItsFactsButKeepsThoseOfOtherDraws) {
  std::vector<DrawRecord> draws = testing::Draws({"112", "121", "550"});
  draws[0].cwh = "冷冷热";
  draws[1].cwh = "冷冷热";
  draws[2].cwh = "热热热";
  HistoryTally tally;
  for (const DrawRecord& d : draws) tally.Add(d);
  tally.Remove(draws[0]);
  ExpectSameDigest(tally.digest(), DigestOf(std::span(draws).subspan(1)));
  EXPECT_TRUE(tally.digest().group_forms[112]);  // 121 has the same group form
  EXPECT_FALSE(tally.digest().results[112]);
  tally.Remove(draws[1]);
  EXPECT_EQ(tally.digest().stored[0], std::vector<std::string>{"热热热"});
  EXPECT_FALSE(tally.digest().any_pairs[11]);
}

TEST(RunContextStepBack, JudgesEveryDrawAsAFreshContextDoes) {
  const DrawHistory history = testing::DozenDraws();
  // Windows shorter than, equal to and longer than the history, so the tail of the window both
  // slides and shrinks.
  const std::vector<std::pair<std::string, LineTest>> rows = {
      {"K|0:直选类型,组三类型:3", LineTest::kHistory},
      {"K|0:任意两码,和值:12", LineTest::kHistory},
      {"D|0:定位两码,跨度,大小特征:8000", LineTest::kHistory},
      {"K|0:冷温热特征,升降平特征:x", LineTest::kHistory},
      {"I|F|和值=6T|K:百位=4", LineTest::kRelation},
      {"K|冷温热特征:冷冷冷,冷冷温,温温热", LineTest::kTrait},
  };
  RunContext moved(history, testing::kNextIssue);
  for (std::size_t i = 0; i + 1 < history.size(); ++i) {
    RunContext fresh(history, history[i].issue);
    moved.StepBack();
    ASSERT_EQ(moved.issue(), fresh.issue());
    ASSERT_EQ(moved.earlier().size(), fresh.earlier().size());
    EXPECT_EQ(moved.cwh_digits(), fresh.cwh_digits());
    EXPECT_EQ(moved.previous_field_values(), fresh.previous_field_values());
    for (const auto& [text, test] : rows) {
      const CompiledConditionText compiled = CompiledConditionText::FromLines({text}, test);
      for (const std::string& number : AllNumbers()) {
        ASSERT_EQ(compiled.Test(number, moved).holds, compiled.Test(number, fresh).holds)
            << text << " on " << number << " before " << fresh.issue();
      }
    }
    ExpectSameDigest(moved.HistoryOf(RunContext::kHistoryWindow),
                     fresh.HistoryOf(RunContext::kHistoryWindow));
  }
}

TEST(CompiledConditionText, FailingNumbersAreTheNumbersTestFails) {
  const DrawHistory history = testing::DozenDraws();
  const std::vector<std::pair<std::vector<std::string>, LineTest>> texts = {
      // Counted over whole sets: a band first, lines that keep their verdicts (some skipped).
      {{"E|1-2", "K|AC值:1,2", "D|和值为:10,11,12", "K|和尾值:1,3,5,7"}, LineTest::kAc},
      {{"E|0-1", "I|F|和值=6T|K:百位=4", "I|C|跨度=5T|D:和值=10", "I|F|和值=7T|D:百位=1",
        "I|C|投注类型=组三T|K:奇偶比=1:2"},
       LineTest::kRelation},
      {{"K|AC值:2", "K|AC值:3"}, LineTest::kAc},  // no band: every line must hold
      {{}, LineTest::kAc},
      // Lines that read the run, judged for every number of it.
      {{"E|0-1", "K|0:直选类型,组三类型:3", "D|0:和值:5"}, LineTest::kHistory},
      {{"E|0-2", "I|C|冷温热特征=冷冷冷T|D:和值=8", "I|C|跨度=5T|D:和值=10"}, LineTest::kRelation},
      // A band that does not stand first: the walk itself, number by number.
      {{"K|AC值:2", "E|0-1", "K|AC值:3"}, LineTest::kAc},
  };
  const RunContext context(history, testing::kNextIssue);
  for (const auto& [lines, test] : texts) {
    const CompiledConditionText text = CompiledConditionText::FromLines(lines, test);
    const std::bitset<1000> failing = text.FailingNumbers(context);
    std::size_t count = 0;
    for (const std::string& number : AllNumbers()) {
      const bool fails = !text.Test(number, context).holds;
      count += fails;
      ASSERT_EQ(failing.test(std::stoul(number)), fails) << lines.size() << " lines, " << number;
    }
    EXPECT_EQ(failing.count(), count);
  }
}

std::vector<std::string> Texts(const std::vector<CompiledLine>& lines) {
  std::vector<std::string> texts;
  for (const CompiledLine& line : lines) texts.push_back(line.text());
  return texts;
}

TEST(StatisticExpander, MovedDrawByDrawGivesTheLinesOfAFreshExpansion) {
  // 80 draws with repeats, so that every statistic picks something and picks change over time.
  std::vector<DrawRecord> draws;
  std::uint32_t state = 4242;
  for (int i = 0; i < 80; ++i) {
    state = state * 1103515245u + 12345u;
    const std::string n = std::to_string((state >> 8) % 1000);
    draws.push_back({2020080 - i, std::string(3 - n.size(), '0') + n, "", "", "", ""});
  }
  // Windows shorter and longer than the history (which shrinks to nothing), several
  // specifications on one line, a premise on both draws, fixed lines in between, and lines that
  // expand to nothing.
  const std::vector<std::string> lines = {
      "I|F|和值=所有T|K:5Q数字:20%-100%,30Q跨度:10%-100%",
      "I|F|百位=1T|D:百位=2",
      "I|C|大小比=所有,F|奇偶比=所有T|D:20Q两码:0%-3%",
      "I|F|012路特征=所有T|K:120Q和值:5%-100%",
      "I|C|和值=所有T|K:xQ数字:1%-2%",
      "I|F|和值=1K:10Q数字:0%-100%",
  };
  StatisticExpander expander(lines, LineTest::kSuperRelation);
  // Told the run, it leaves out the expanded lines that hold for every number of it.
  StatisticExpander applying(lines, LineTest::kSuperRelation);
  std::span<const DrawRecord> history(draws);
  std::size_t picked = 0, left_out = 0;
  for (;;) {
    ExpansionBudget budget;
    const std::vector<std::string> moved = Texts(expander.Lines(history, budget));
    const std::vector<std::string> fresh = ExpandStatisticLines(lines, history);
    ASSERT_EQ(moved, fresh) << history.size() << " draws";
    picked += moved.size();
    const RunContext run(history.empty() ? 2020001 : history[0].issue + 1, history);
    // The lines without "%" stand first and stay; of the expansions, those that apply.
    std::vector<std::string> apply(fresh.begin(), fresh.begin() + 1);
    for (std::size_t i = 1; i < fresh.size(); ++i)
      if (!CompiledLine::Compile(fresh[i], LineTest::kSuperRelation).HoldsForEveryNumber(run))
        apply.push_back(fresh[i]);
    ExpansionBudget run_budget;
    ASSERT_EQ(Texts(applying.Lines(history, run_budget, &run)), apply) << history.size();
    EXPECT_EQ(run_budget.lines(), budget.lines());
    left_out += fresh.size() - apply.size();
    if (history.empty()) break;
    history = history.subspan(1);
  }
  EXPECT_GT(picked, 80u * 20);
  EXPECT_GT(left_out, picked / 2);
  // A history that is not one draw shorter is counted afresh.
  ExpansionBudget budget;
  EXPECT_EQ(Texts(expander.Lines(std::span(draws).subspan(7), budget)),
            ExpandStatisticLines(lines, std::span(draws).subspan(7)));
}

}  // namespace
}  // namespace kelto
