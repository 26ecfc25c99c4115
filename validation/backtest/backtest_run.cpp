#include "validation/backtest/backtest_run.h"

#include <algorithm>
#include <bitset>

#include "common/text.h"
#include "engine/run_context.h"
#include "engine/statistic_expansion.h"
#include "workbench/filterrun/compiled_panel.h"
#include "workbench/filterrun/filter_run.h"

namespace kelto::backtest {

Result RunBacktest(const Setup& setup, const DrawHistory& drawn, std::int64_t issue,
                   const Options& options, const Progress& progress,
                   const SurvivorListener& on_survivors) {
  Result result;
  result.asked = options.count;
  const std::span<const DrawRecord> before = drawn.Before(issue);
  // An issue not drawn yet (no result) is stepped over: there is nothing to price on it.
  const auto is_drawn = [](const DrawRecord& r) {
    return r.result.size() == 3 && std::all_of(r.result.begin(), r.result.end(),
                                               [](char c) { return c >= '0' && c <= '9'; });
  };
  const int wanted = std::max(options.count, 0);
  std::size_t span = 0;
  for (; span < before.size() && result.available < wanted; ++span)
    result.available += is_drawn(before[span]);
  const std::span<const DrawRecord> played = before.first(span);

  std::vector<std::string> bets;
  bets.reserve(setup.bets.size());
  for (const std::string& cell : setup.bets) bets.emplace_back(text::Trim(cell));
  // A bet's place among the numbers 000 to 999; -1 for a bet that is not three digits (judged on
  // its own).
  std::vector<int> indexes;
  for (const std::string& bet : bets) {
    const bool digits = bet.size() == 3 && std::all_of(bet.begin(), bet.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; });
    indexes.push_back(digits ? std::stoi(bet) : -1);
  }
  const bool direct = IsDirectBetType(setup.bet_type);
  const auto [min_total, max_total] = TotalRange(setup.panel);

  // One context walks back from draw to draw, as the validation's does; the panel is compiled
  // once and follows it.
  RunContext context(issue, before);
  std::optional<CompiledPanel> compiled;
  std::vector<DrawRow> newest_first;
  std::vector<int> errors;
  std::vector<double> removed;
  std::vector<std::string> survivors;
  std::vector<std::vector<unsigned char>> fails;  // per row, per bet
  std::vector<std::bitset<1000>> failing;         // per row, the numbers it fails
  std::vector<double> shares;                     // per row, the share of the bets it fails
  for (std::size_t d = 0; d < played.size(); ++d) {
    context.StepBack();
    if (!compiled) {
      compiled.emplace(setup.panel, context, min_total, max_total);
      errors.assign(compiled->row_count(), 0);
      removed.assign(compiled->row_count(), 0.0);
    } else {
      compiled->Rebind(context);
    }
    if (context.expansion_budget().exhausted()) result.notice = ExpansionLimitNotice();
    const DrawRecord& draw = played[d];
    if (!is_drawn(draw)) continue;
    DrawRow row;
    row.issue = draw.issue;
    row.drawn = draw.result;
    // Every row judges every bet, which the row record needs anyway; each bet is then kept or
    // dropped from its rows' failures by the run's own rule.
    // A row that looks at the bet alone fails the same bets on every draw: judged on the first.
    const std::size_t rows = compiled->row_count();
    const bool first = fails.empty();
    fails.resize(rows);
    failing.resize(rows);
    shares.resize(rows);
    for (std::size_t r = 0; r < rows; ++r) {
      if (first || !compiled->RowLooksAtBetAlone(r)) {
        failing[r] = compiled->RowFailingNumbers(r);
        fails[r].assign(bets.size(), 0);
        std::size_t gone = 0;
        for (std::size_t b = 0; b < bets.size(); ++b) {
          fails[r][b] = indexes[b] >= 0 ? failing[r].test(static_cast<std::size_t>(indexes[b]))
                                        : compiled->RowFails(r, bets[b]);
          gone += fails[r][b];
        }
        shares[r] =
            bets.empty() ? 0.0 : static_cast<double>(gone) / static_cast<double>(bets.size());
      }
      removed[r] += shares[r];
      errors[r] += failing[r].test(static_cast<std::size_t>(std::stoi(draw.result)));
    }
    survivors.clear();
    for (std::size_t b = 0; b < bets.size(); ++b) {
      if (!compiled->Decide([&](std::size_t r) { return fails[r][b] != 0; })) continue;
      ++row.bets;
      row.won += BetWinnings(bets[b], draw.result, direct, options.prizes) * options.multiple;
      if (on_survivors) survivors.push_back(bets[b]);
    }
    if (on_survivors) on_survivors(draw.issue, survivors);
    row.cost = static_cast<std::int64_t>(row.bets) * kBetPrice * options.multiple;
    newest_first.push_back(std::move(row));
    const int done = static_cast<int>(newest_first.size());
    if (progress && !progress(done, result.available) && done < result.available) {
      result.partial = true;
      break;
    }
  }

  result.draws.assign(newest_first.rbegin(), newest_first.rend());
  result.summary = FollowBalance(result.draws);
  if (compiled) {
    const double n = static_cast<double>(result.draws.size());
    for (std::size_t r = 0; r < compiled->row_count(); ++r)
      result.rows.push_back({compiled->row_index(r), errors[r], errors[r] / n, removed[r] / n});
  }
  return result;
}

}  // namespace kelto::backtest
