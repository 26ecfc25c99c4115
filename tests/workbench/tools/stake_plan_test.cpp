// Stake plans worked by hand. Twenty bets at 2 yuan cost 40 a multiple; a group-six hit pays 160 a
// multiple. For a profit rate of 50% a hit at multiple m must bring 160m >= 1.5 (spent + 40m), that
// is m >= 1.5 * spent / 100.
#include "workbench/tools/stake_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelto::tools {
namespace {

// Expected figures of one row; issue and profit rate are left out because ExpectRows derives them.
struct Row {
  int multiple;
  std::int64_t cost, total_cost, win, profit;
};

// The size check is fatal so the loop never reads past either vector; profit_rate must equal
// profit over total_cost as a fraction, not a percentage.
void ExpectRows(const StakePlan& plan, const std::vector<Row>& rows) {
  ASSERT_EQ(plan.rows.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const StakeRow& r = plan.rows[i];
    EXPECT_EQ(r.issue, static_cast<int>(i + 1));
    EXPECT_EQ(r.multiple, rows[i].multiple);
    EXPECT_EQ(r.cost, rows[i].cost);
    EXPECT_EQ(r.total_cost, rows[i].total_cost);
    EXPECT_EQ(r.win, rows[i].win);
    EXPECT_EQ(r.profit, rows[i].profit);
    EXPECT_DOUBLE_EQ(r.profit_rate, static_cast<double>(r.profit) / r.total_cost);
  }
}

// Twenty bets at 2 yuan, group-six prize, five issues, 50% rate target; only the multiple cap
// varies.
StakeInput GroupSixAtFiftyPercent(int max_multiple) {
  StakeInput in;
  in.bets_per_issue = 20;
  in.price_per_bet = 2;
  in.prize_per_hit = kGroupSixPrize;
  in.issues = 5;
  in.target = StakeTarget::kProfitRate;
  in.min_profit_rate_percent = 50;
  in.max_multiple = max_multiple;
  return in;
}

// Each multiple is the smallest whole m with m >= 1.5 * spent / 100: before issue 4, 2.4 becomes
// 3, giving total 280 and profit 480 - 280 = 200.
TEST(StakePlanTest, AProfitRatePlan) {
  const StakePlan plan = PlanStakes(GroupSixAtFiftyPercent(5));
  EXPECT_TRUE(plan.complete);
  EXPECT_EQ(plan.message, "");
  // Spent before each issue: 0, 40, 80, 160, 280 -> multiples 1, 1, 2 (1.2), 3 (2.4), 5 (4.2).
  ExpectRows(plan, {{1, 40, 40, 160, 120},
                    {1, 40, 80, 160, 80},
                    {2, 80, 160, 320, 160},
                    {3, 120, 280, 480, 200},
                    {5, 200, 480, 800, 320}});
  EXPECT_DOUBLE_EQ(plan.rows[3].profit_rate, 200.0 / 280);
}

// Issue 5 needs 4.2 rounded up to 5, above the cap of 4, so planning stops after four rows and
// complete is false.
TEST(StakePlanTest, StopsWhereTheTargetNeedsMoreThanTheLargestMultiple) {
  const StakePlan plan = PlanStakes(GroupSixAtFiftyPercent(4));
  EXPECT_FALSE(plan.complete);
  EXPECT_EQ(plan.rows.size(), 4u);
  EXPECT_EQ(plan.message, "第5期需要5倍，超过最大倍数4倍，无法达到目标；计划只到第4期。");
}

// Price per bet keeps its default, 2 by the expected costs; before issue 4, spent 120 gives m >=
// 620 / 300, about 2.07, so 3.
TEST(StakePlanTest, AProfitPerHitPlan) {
  // Ten bets (20 a multiple), a group-three hit (320), at least 500 yuan: m >= (spent + 500) / 300.
  StakeInput in;
  in.bets_per_issue = 10;
  in.prize_per_hit = kGroupThreePrize;
  in.issues = 4;
  in.target = StakeTarget::kProfitPerHit;
  in.min_profit = 500;
  const StakePlan plan = PlanStakes(in);
  EXPECT_TRUE(plan.complete);
  ExpectRows(plan, {{2, 40, 40, 640, 600},
                    {2, 40, 80, 640, 560},
                    {2, 40, 120, 640, 520},
                    {3, 60, 180, 960, 780}});
}

// A fixed profit is unreachable when the prize per multiple does not exceed the cost per multiple;
// no row is planned.
TEST(StakePlanTest, TargetsNoMultipleCanReachAndInputsOutOfRange) {
  StakeInput in;
  in.bets_per_issue = 80;  // 160 a multiple against a 160 prize
  in.prize_per_hit = kGroupSixPrize;
  in.target = StakeTarget::kProfitPerHit;
  StakePlan plan = PlanStakes(in);
  EXPECT_TRUE(plan.rows.empty());
  EXPECT_FALSE(plan.complete);
  EXPECT_EQ(plan.message, "每倍奖金160元不足以抵过每倍投入160元，无法达到目标。");

  // A 60% rate needs more than 100 × 1.6 = 160 per multiple.
  in.bets_per_issue = 50;  // 100 a multiple: a profit, but not 60% of it
  in.target = StakeTarget::kProfitRate;
  in.min_profit_rate_percent = 60;
  plan = PlanStakes(in);
  EXPECT_TRUE(plan.rows.empty());
  EXPECT_EQ(plan.message, "每倍奖金160元不足以抵过每倍投入100元及60%的收益，无法达到目标。");

  in.bets_per_issue = 0;
  plan = PlanStakes(in);
  EXPECT_TRUE(plan.rows.empty());
  EXPECT_EQ(plan.message, "每期注数应在1到1000之间。");
}

// Four lines precede the rows, the first unchecked here; the rate prints as a percentage to two
// places, and the stop message comes last.
TEST(StakePlanTest, TheExportedText) {
  const StakeInput in = GroupSixAtFiftyPercent(4);
  const std::vector<std::string> lines = StakePlanLines(in, PlanStakes(in));
  ASSERT_EQ(lines.size(), 4u + 4 + 1);
  EXPECT_EQ(lines[1], "每期注数\t20\t每注金额\t2元\t每注奖金\t160元\t计划期数\t5");
  EXPECT_EQ(lines[2], "最低收益率\t50%");
  EXPECT_EQ(lines[3], "期次\t倍数\t本期投入\t累计投入\t中奖奖金\t盈利\t收益率");
  EXPECT_EQ(lines[7], "4\t3\t120\t280\t480\t200\t71.43%");
  EXPECT_EQ(lines[8], "第5期需要5倍，超过最大倍数4倍，无法达到目标；计划只到第4期。");
}

}  // namespace
}  // namespace kelto::tools
