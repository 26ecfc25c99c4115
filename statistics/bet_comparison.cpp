/*
 * Counts, for each indicator, how many three-digit bets take each of its values and sets these
 * counts beside the window's draw figures from DrawStatistics. Bets that IsNumber refuses are
 * dropped first, so counts and shares cover numbers only.
 */
#include "statistics/bet_comparison.h"

#include <algorithm>

#include "engine/indicators.h"

namespace kelto::stats {

BetComparison CompareBets(std::span<const std::string> bets, const DrawHistory& history,
                          const DrawStatistics& stats, const KeptDrawsCounter& counter) {
  std::vector<std::string_view> numbers;
  for (const std::string& bet : bets) {
    if (IsNumber(bet)) numbers.push_back(bet);
  }
  BetComparison comparison;
  comparison.bets = numbers.size();
  comparison.draws = stats.draws();

  for (const Indicator& indicator : Indicators()) {
    const IndicatorTable& table = stats.table(indicator.id);
    ComparedIndicator& compared = comparison.indicators.emplace_back();
    compared.id = indicator.id;
    compared.name = indicator.name;
    for (const ValueRow& row : table.rows) {
      // The rows copy the table's value order, so a value index from either index function
      // addresses the matching row.
      compared.rows.push_back({row.value, 0, 0, row.figures.occurrences, row.figures.share});
    }
    for (std::string_view bet : numbers) {
      const int value = indicator.from_history
                            ? CharacteristicValueIndex(
                                  indicator.id, BetCharacteristic(indicator.id, bet, history.all()))
                            : NumberValueIndex(indicator.id, bet);
      // A bet whose value is not found (-1) is counted under no row.
      if (value >= 0) ++compared.rows[static_cast<std::size_t>(value)].bets;
    }
    // With no numeric bets every bet_share stays 0 rather than dividing by zero.
    if (!numbers.empty()) {
      for (ComparedValue& row : compared.rows)
        row.bet_share = static_cast<double>(row.bets) / static_cast<double>(numbers.size());
    }
  }

  // stats.draws() counts only usable draws, and the window passed never exceeds the history's
  // length.
  if (counter) comparison.kept = counter(history, std::min(history.size(), stats.draws()));
  return comparison;
}

}  // namespace kelto::stats
