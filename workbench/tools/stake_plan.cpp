/*
 * Checks a stake-calculator input against fixed ranges, then plans issue by issue the smallest
 * multiple whose hit meets the profit target over everything spent so far. It also renders the
 * input and the plan as tab-separated lines. PlanStakes stops at the first failed check or at the
 * first issue that would need too high a multiple, and leaves the reason in `message`.
 * StakePlanLines prints whatever rows exist, followed by that message.
 */
#include "workbench/tools/stake_plan.h"

#include <cstdio>

namespace kelto::tools {
namespace {

// One checked input field, given as a pointer to member, with its inclusive range and the caption
// the error message uses.
struct Limit {
  int StakeInput::*field;
  int low;
  int high;
  const char* caption;
};

// Checked in this order, so the message names the first field that is out of range.
constexpr Limit kLimits[] = {
    {&StakeInput::bets_per_issue, 1, 1000, "每期注数"},
    {&StakeInput::price_per_bet, 1, 100, "每注金额"},
    {&StakeInput::prize_per_hit, 1, 1000000, "每注奖金"},
    {&StakeInput::issues, 1, 1000, "计划期数"},
    {&StakeInput::min_profit_rate_percent, 0, 10000, "最低收益率"},
    {&StakeInput::min_profit, 0, 1000000000, "最低盈利"},
    {&StakeInput::max_multiple, 1, 100000, "最大倍数"},
};

// Ceiling of a/b for a positive b; a zero or negative numerator gives 0. For example, CeilDiv(7,
// 3) = 3 and CeilDiv(0, 3) = 0.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return a <= 0 ? 0 : (a + b - 1) / b; }

std::string RateText(double rate) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%", rate * 100.0);
  return text;
}

}  // namespace

StakePlan PlanStakes(const StakeInput& input) {
  StakePlan plan;
  for (const Limit& limit : kLimits) {
    const int value = input.*limit.field;
    if (value < limit.low || value > limit.high) {
      plan.message = std::string(limit.caption) + "应在" + std::to_string(limit.low) + "到" +
                     std::to_string(limit.high) + "之间。";
      return plan;
    }
  }
  const std::int64_t per_multiple = std::int64_t{input.bets_per_issue} * input.price_per_bet;
  const std::int64_t prize = input.prize_per_hit;
  const bool by_rate = input.target == StakeTarget::kProfitRate;
  const std::int64_t rate = 100 + input.min_profit_rate_percent;  // in percent of the total cost
  // What one more multiple adds to a hit's margin over the target; the target needs a positive one.
  const std::int64_t margin = by_rate ? 100 * prize - rate * per_multiple : prize - per_multiple;
  // No multiple can reach the target here. In the per-hit mode, a prize of 30 against 40 per
  // multiple gives a margin of -10.
  if (margin <= 0) {
    plan.message = "每倍奖金" + std::to_string(prize) + "元不足以抵过每倍投入" +
                   std::to_string(per_multiple) + "元" +
                   (by_rate ? "及" + std::to_string(input.min_profit_rate_percent) + "%的收益"
                            : std::string()) +
                   "，无法达到目标。";
    return plan;
  }

  std::int64_t spent = 0;
  for (int issue = 1; issue <= input.issues; ++issue) {
    // A hit at multiple m must bring m * prize - (spent + m * per_multiple) up to the target.
    const std::int64_t needed = by_rate ? CeilDiv(rate * spent, margin)
                                        : CeilDiv(spent + std::int64_t{input.min_profit}, margin);
    // From 100*m*prize >= rate*(spent + m*per_multiple) it follows that m >= rate*spent/margin.
    // With the defaults (20 bets, 2 yuan, prize 1000, 10%), per_multiple = 40 and margin = 100000
    // - 110*40 = 95600. Issue 1 has spent 0, so needed is 0 and is raised to 1. Issue 2 needs
    // CeilDiv(4400, 95600) = 1.
    const std::int64_t multiple = needed < 1 ? 1 : needed;
    // The rows kept so far are the issues that met the target, and `complete` stays false.
    if (multiple > input.max_multiple) {
      plan.message = "第" + std::to_string(issue) + "期需要" + std::to_string(multiple) +
                     "倍，超过最大倍数" + std::to_string(input.max_multiple) +
                     "倍，无法达到目标；计划只到第" + std::to_string(issue - 1) + "期。";
      return plan;
    }
    StakeRow row;
    row.issue = issue;
    // The cast cannot overflow, since multiple is at most max_multiple, which is at most 100000.
    row.multiple = static_cast<int>(multiple);
    row.cost = multiple * per_multiple;
    spent += row.cost;
    row.total_cost = spent;
    row.win = multiple * prize;
    row.profit = row.win - spent;
    // `spent` is at least per_multiple (>= 1) here, so the division is never by zero.
    row.profit_rate = static_cast<double>(row.profit) / static_cast<double>(spent);
    plan.rows.push_back(row);
  }
  plan.complete = true;
  return plan;
}

std::vector<std::string> StakePlanLines(const StakeInput& input, const StakePlan& plan) {
  std::vector<std::string> lines;
  lines.push_back("倍投计划");
  lines.push_back("每期注数\t" + std::to_string(input.bets_per_issue) + "\t每注金额\t" +
                  std::to_string(input.price_per_bet) + "元\t每注奖金\t" +
                  std::to_string(input.prize_per_hit) + "元\t计划期数\t" +
                  std::to_string(input.issues));
  lines.push_back(input.target == StakeTarget::kProfitRate
                      ? "最低收益率\t" + std::to_string(input.min_profit_rate_percent) + "%"
                      : "最低盈利\t" + std::to_string(input.min_profit) + "元");
  lines.push_back("期次\t倍数\t本期投入\t累计投入\t中奖奖金\t盈利\t收益率");
  for (const StakeRow& r : plan.rows) {
    lines.push_back(std::to_string(r.issue) + "\t" + std::to_string(r.multiple) + "\t" +
                    std::to_string(r.cost) + "\t" + std::to_string(r.total_cost) + "\t" +
                    std::to_string(r.win) + "\t" + std::to_string(r.profit) + "\t" +
                    RateText(r.profit_rate));
  }
  // The message appears after any rows. When validation fails there are no rows, so only the
  // header lines and the message are printed.
  if (!plan.message.empty()) lines.push_back(plan.message);
  return lines;
}

}  // namespace kelto::tools
