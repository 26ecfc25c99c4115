/*
 * Walks the usable draws once, oldest first, feeding each into omission trackers per digit group
 * and per indicator while recording one trend row per draw. Trackers number the window's oldest
 * draw 0, so omissions count from the window's start. After the walk every tracker is finished at
 * the newest draw and its counts are turned into figures.
 */
#include "statistics/draw_statistics.h"

#include "engine/indicators.h"
#include "statistics/omission_tracker.h"

namespace kelto::stats {
namespace {

// With no draws both ratios stay 0. Example: 10 draws and 3 occurrences give share 0.3 and average
// omission (10-3)/(3+1) = 1.75, since 3 hits split the misses into 4 gaps.
ValueFigures FiguresOf(const OmissionTracker& tracker, int value, std::size_t draws) {
  ValueFigures f;
  f.occurrences = tracker.occurrences(value);
  if (draws > 0) {
    f.share = static_cast<double>(f.occurrences) / static_cast<double>(draws);
    f.average_omission =
        static_cast<double>(draws - f.occurrences) / static_cast<double>(f.occurrences + 1);
  }
  f.current_omission = tracker.current(value);
  f.largest_omission = tracker.largest(value);
  return f;
}

}  // namespace

DrawStatistics DrawStatistics::Compute(const DrawHistory& history, std::size_t window) {
  const std::span<const DrawRecord> all = history.all();
  // Indices into the history (newest first) of the usable draws, oldest first.
  std::vector<std::size_t> walk;
  walk.reserve(all.size());
  // Counts down because the history is newest first; the test i-- > 0 stops after index 0 without
  // wrapping the unsigned index.
  for (std::size_t i = all.size(); i-- > 0;) {
    if (IsNumber(all[i].result)) walk.push_back(i);
  }
  const int n = static_cast<int>(walk.size());
  // Example: 120 usable draws and window 100 give window_start 20, so walk positions 20 to 119 are
  // walked; window 0, or 120 and more, gives 0.
  const int window_start = window == 0 || window >= walk.size() ? 0 : n - static_cast<int>(window);

  std::vector<OmissionTracker> digit_trackers(kDigitGroups, OmissionTracker(10));
  const std::span<const Indicator> indicators = Indicators();
  std::vector<OmissionTracker> trackers;
  trackers.reserve(indicators.size());
  for (const Indicator& indicator : indicators)
    trackers.emplace_back(static_cast<int>(indicator.values.size()));

  DrawStatistics stats;
  stats.rows_.reserve(static_cast<std::size_t>(n - window_start));
  // The draws before the window are not walked; the ones from_history characteristics need are
  // read from the history itself.
  for (int draw = 0; draw < n - window_start; ++draw) {
    const std::size_t index = walk[static_cast<std::size_t>(window_start + draw)];
    const DrawRecord& record = all[index];
    const std::string_view result = record.result;
    for (int p = 0; p < 3; ++p) {
      // Safe to read three digits here, as walk holds only records IsNumber accepted.
      const int digit = result[p] - '0';
      digit_trackers[p].Hit(digit, draw);
      digit_trackers[kAnywhere].Hit(digit, draw);
    }
    for (std::size_t k = 0; k < indicators.size(); ++k) {
      const Indicator& indicator = indicators[k];
      const int value =
          indicator.from_history
              ? CharacteristicValueIndex(
                    indicator.id, DrawCharacteristic(indicator.id, record, all.subspan(index + 1)))
              : NumberValueIndex(indicator.id, result);
      trackers[k].Hit(value, draw);
    }
    TrendRow& row = stats.rows_.emplace_back();
    row.issue = record.issue;
    row.result = record.result;
    row.sum = DigitSum(result);
    row.span = SpanValue(result);
    row.ac = AcValue(result);
    for (int g = 0; g < kDigitGroups; ++g) {
      // Read right after this draw's hits, so a digit that came in this draw reads 0.
      for (int d = 0; d < 10; ++d) row.omission[g][d] = digit_trackers[g].OmissionAt(d, draw);
    }
  }

  const std::size_t draws = stats.rows_.size();
  for (int g = 0; g < kDigitGroups; ++g) {
    // Finish is given the newest draw's position, n - window_start - 1, which is -1 when there are
    // no usable draws.
    digit_trackers[g].Finish(n - window_start - 1);
    for (int d = 0; d < 10; ++d) stats.digits_[g][d] = FiguresOf(digit_trackers[g], d, draws);
  }
  stats.tables_.reserve(indicators.size());
  for (std::size_t k = 0; k < indicators.size(); ++k) {
    trackers[k].Finish(n - window_start - 1);
    IndicatorTable& table = stats.tables_.emplace_back();
    table.id = indicators[k].id;
    table.name = indicators[k].name;
    for (std::size_t v = 0; v < indicators[k].values.size(); ++v) {
      table.rows.push_back(
          {indicators[k].values[v], FiguresOf(trackers[k], static_cast<int>(v), draws)});
    }
  }
  return stats;
}

}  // namespace kelto::stats
