#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The stake calculator's plan: the same bets are played issue after issue, each issue at the
// smallest multiple for which a hit in that issue still brings the target profit over everything
// spent so far. Money is whole yuan; the figures stay exact in 64-bit integers within the input
// limits below.
namespace kelto::tools {

enum class StakeTarget {
  kProfitRate,    // profit / total cost at least min_profit_rate_percent
  kProfitPerHit,  // profit at least min_profit
};

struct StakeInput {
  int bets_per_issue = 20;   // 1-1000
  int price_per_bet = 2;     // 1-100
  int prize_per_hit = 1000;  // 1-1000000, for one bet at multiple 1
  int issues = 30;           // 1-1000
  StakeTarget target = StakeTarget::kProfitRate;
  int min_profit_rate_percent = 10;  // 0-10000
  int min_profit = 0;                // 0-1000000000
  int max_multiple = 1000;           // 1-100000
};

// The prizes of one hit at multiple 1 by bet type: 直选, 组三, 组六.
inline constexpr int kDirectPrize = 1000;
inline constexpr int kGroupThreePrize = 320;
inline constexpr int kGroupSixPrize = 160;

struct StakeRow {
  int issue = 0;
  int multiple = 0;
  std::int64_t cost = 0;        // of this issue
  std::int64_t total_cost = 0;  // of this and every earlier issue
  std::int64_t win = 0;         // the prize when this issue hits
  std::int64_t profit = 0;      // win - total_cost
  double profit_rate = 0;       // profit / total_cost
};

struct StakePlan {
  std::vector<StakeRow> rows;  // the issues that meet the target, from the first
  bool complete = false;       // every issue met the target
  std::string message;         // why the plan stops early, or what is wrong with the input
};

StakePlan PlanStakes(const StakeInput& input);

// The input and the plan as text lines, columns separated by tabs (the calculator's export).
std::vector<std::string> StakePlanLines(const StakeInput& input, const StakePlan& plan);

}  // namespace kelto::tools
