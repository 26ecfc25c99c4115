/*
 * Prices one bet against one drawn number and reads a prize triple from text. Group bets match on
 * sorted digits, so the drawn number's sorted form decides both whether the bet matches and
 * whether it pays group 3 or group 6.
 */
#include "validation/backtest/backtest_pricing.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "workbench/selection/bet_forms.h"

namespace kelto::backtest {
namespace {

bool IsThreeDigits(std::string_view s) {
  return s.size() == 3 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Sorted(std::string_view s) {
  std::string sorted(s);
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

}  // namespace

bool IsDirectBetType(std::string_view bet_type) { return bet_type == kDirectBet; }

std::int64_t BetWinnings(std::string_view bet, std::string_view drawn, bool direct_bet,
                         const Prizes& prizes) {
  if (!IsThreeDigits(bet) || !IsThreeDigits(drawn)) return 0;
  if (direct_bet) return bet == drawn ? prizes.direct : 0;
  // Sorting ignores digit order: bet 217 and drawn 721 both give 127, a group-6 win.
  const std::string form = Sorted(drawn);
  if (Sorted(bet) != form) return 0;
  const bool first_pair = form[0] == form[1];
  const bool second_pair = form[1] == form[2];
  if (first_pair && second_pair) return 0;  // a triple
  return first_pair || second_pair ? prizes.group_three : prizes.group_six;
}

bool ParsePrizes(std::string_view text, Prizes& prizes) {
  std::int64_t values[3];
  for (int i = 0; i < 3; ++i) {
    // Only the first two numbers end at a comma; the third runs to the end of the text, so "173,5"
    // as the third part stops parsing at the comma and fails.
    const std::size_t comma = i < 2 ? text.find(',') : text.size();
    if (comma == std::string_view::npos) return false;
    const std::string_view part = text.substr(0, comma);
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), values[i]);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size() || values[i] < 0 ||
        values[i] > kMaxPrize)
      return false;
    text.remove_prefix(i < 2 ? comma + 1 : comma);
  }
  // Prizes are written only after all three numbers parse, so a failed parse leaves them as they
  // were.
  prizes = {values[0], values[1], values[2]};
  return true;
}

}  // namespace kelto::backtest
