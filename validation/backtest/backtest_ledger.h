#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The money side of a backtest: each draw's cost and winnings, oldest first, turned into the
// running balance and the summary a player reads.
namespace kelto::backtest {

struct DrawRow {
  std::int64_t issue = 0;
  std::string drawn;         // the drawn number
  int bets = 0;              // bets left after the filter
  std::int64_t cost = 0;     // bets × 2 元 × multiple
  std::int64_t won = 0;      // what the surviving bets paid
  std::int64_t balance = 0;  // won − cost summed up to and including this draw
  bool paid() const { return won > 0; }
};

struct Summary {
  int draws = 0;
  int paying_draws = 0;
  std::int64_t total_cost = 0;
  std::int64_t total_won = 0;
  std::int64_t net = 0;    // total_won − total_cost
  double return_rate = 0;  // total_won ÷ total_cost; 0 when nothing was spent
  // The largest fall of the running balance from an earlier high (the start counts as a high of
  // 0), in 元, 0 or more.
  std::int64_t largest_drawdown = 0;
  int longest_dry_run = 0;  // the most draws in a row without a prize
};

// Fills in each row's balance (rows oldest first, cost and won already set) and sums them up.
Summary FollowBalance(std::vector<DrawRow>& rows);

}  // namespace kelto::backtest
