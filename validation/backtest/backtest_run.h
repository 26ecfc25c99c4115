#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/draw_history.h"
#include "validation/backtest/backtest_ledger.h"
#include "validation/backtest/backtest_pricing.h"
#include "validation/backtest/backtest_setup.h"

// The backtest: a setup played on each of the last N draws before an issue, filtered as the
// workbench would have filtered it on the eve of that draw (the draws before it as history), the
// survivors priced against the drawn number. The window module and `kelto backtest` both run
// exactly this.
namespace kelto::backtest {

struct Options {
  int count = 1000;  // draws to play, at most
  int multiple = 1;  // the same multiple on every bet
  Prizes prizes;
};

// How one row alone (its own range, digits or text with its band, no total tolerance) did over
// the draws played.
struct RowRecord {
  int row = 0;               // registry index
  int errors = 0;            // draws on which it alone would have removed the drawn number
  double error_rate = 0;     // errors ÷ draws
  double removed_share = 0;  // the average share of the bets played that it alone removes
};

struct Result {
  std::vector<DrawRow> draws;  // oldest first
  Summary summary;
  std::vector<RowRecord> rows;  // the rows taking part, in row order
  int asked = 0;                // the count asked for
  int available = 0;            // the draws there were to play, at most `asked`
  bool partial = false;         // cancelled: only the newest draws computed so far are in
  std::string notice;           // the statistical lines reached the expansion bound on some draw
};

// Told after each draw (newest first) with how many are done of how many; returning false cancels
// the run, which then returns what it computed.
using Progress = std::function<bool(int done, int total)>;

// Told of each played draw's surviving bets, in bet order (for checking the run against the filter
// command).
using SurvivorListener =
    std::function<void(std::int64_t issue, const std::vector<std::string>& survivors)>;

// `drawn`: every drawn issue, newest first, with stored characteristics. The played draws are
// those before `issue`.
Result RunBacktest(const Setup& setup, const DrawHistory& drawn, std::int64_t issue,
                   const Options& options, const Progress& progress = {},
                   const SurvivorListener& on_survivors = {});

}  // namespace kelto::backtest
