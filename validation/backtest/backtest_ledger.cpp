/*
 * Walks the rows once, oldest first, writing each row's running balance and gathering the totals,
 * the largest drawdown and the longest prizeless run into one Summary.
 */
#include "validation/backtest/backtest_ledger.h"

#include <algorithm>

namespace kelto::backtest {

Summary FollowBalance(std::vector<DrawRow>& rows) {
  Summary s;
  std::int64_t balance = 0;
  std::int64_t high = 0;
  int dry = 0;
  for (DrawRow& row : rows) {
    balance += row.won - row.cost;
    row.balance = balance;
    high = std::max(high, balance);
    // The high starts at 0, so a first draw that loses 6 already gives a drawdown of 6.
    s.largest_drawdown = std::max(s.largest_drawdown, high - balance);
    dry = row.paid() ? 0 : dry + 1;
    s.longest_dry_run = std::max(s.longest_dry_run, dry);
    ++s.draws;
    s.paying_draws += row.paid();
    s.total_cost += row.cost;
    s.total_won += row.won;
  }
  s.net = s.total_won - s.total_cost;
  if (s.total_cost > 0)
    s.return_rate = static_cast<double>(s.total_won) / static_cast<double>(s.total_cost);
  return s;
}

}  // namespace kelto::backtest
