#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/draw_history.h"
#include "statistics/draw_statistics.h"

// The bet list against the draws of a window: for each indicator, the share of the bets with each
// value beside the share of the draws, so that a user sees what a filter setup leans on. A bet's
// history characteristics are those it would have in the coming draw (against the newest draws).
namespace kelto::stats {

struct ComparedValue {
  std::string value;
  int bets = 0;
  double bet_share = 0;
  int draws = 0;
  double draw_share = 0;
};

struct ComparedIndicator {
  IndicatorId id;
  std::string_view name;
  std::vector<ComparedValue> rows;
};

// How many draws of the window the current filter setup would have kept: every row of the setup
// held for the draw's result (the history validation's all-right count).
struct KeptDraws {
  int kept = 0;
  int checked = 0;
  std::string unavailable;  // why there is no count, for the user; empty when counted
};

// Counts the kept draws among the newest `window` draws of `history` (every draw, newest first;
// the draws before the window are their history). Supplied by whoever can run the validation; the
// comparison only shows it.
using KeptDrawsCounter = std::function<KeptDraws(const DrawHistory& history, std::size_t window)>;

struct BetComparison {
  std::size_t bets = 0;   // bets that are three-digit numbers
  std::size_t draws = 0;  // draws in the window
  std::vector<ComparedIndicator> indicators;
  std::optional<KeptDraws> kept;  // none without a counter
};

// `history` is every draw, newest first; `stats` its figures over the window to compare with.
BetComparison CompareBets(std::span<const std::string> bets, const DrawHistory& history,
                          const DrawStatistics& stats, const KeptDrawsCounter& counter = {});

}  // namespace kelto::stats
