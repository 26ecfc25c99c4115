// A context stepped back draw by draw must judge exactly like a context built for the older issue:
// the validation relies on it to move its history windows instead of rebuilding them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/condition_history.h"
#include "engine/condition_text.h"
#include "engine/indicators.h"
#include "engine/run_context.h"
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

}  // namespace
}  // namespace kelto
