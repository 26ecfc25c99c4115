#pragma once

#include <cstdint>
#include <string_view>

// What a surviving bet costs and pays on one draw. Bet and drawn number are three-digit texts.
namespace kelto::backtest {

// Prizes in 元 for one bet at multiple 1: today's fixed prizes of both games by default. The
// prize query window keeps figures of its own; these only price the backtest.
struct Prizes {
  std::int64_t direct = 1040;
  std::int64_t group_three = 346;
  std::int64_t group_six = 173;
  bool operator==(const Prizes&) const = default;
};

inline constexpr std::int64_t kBetPrice = 2;  // 元 per bet at multiple 1

// "直选投注" pays the exact number; every other bet type is a group bet.
bool IsDirectBetType(std::string_view bet_type);

// A direct bet wins the direct prize on the exact number. A group bet wins the group-3 prize when
// the drawn number has exactly two equal digits and the bet holds the same digits, the group-6
// prize when the drawn digits are all different and the bet holds the same digits; a drawn triple
// pays no group bet. 0 when the bet wins nothing.
std::int64_t BetWinnings(std::string_view bet, std::string_view drawn, bool direct_bet,
                         const Prizes& prizes);

// Bounds that keep every sum of a long backtest far inside 64 bits.
inline constexpr std::int64_t kMaxPrize = 10'000'000;
inline constexpr int kMaxMultiple = 99'999;

// "D,G3,G6", e.g. "1040,346,173": three whole numbers from 0 to kMaxPrize; false when the text is
// not.
bool ParsePrizes(std::string_view text, Prizes& prizes);

}  // namespace kelto::backtest
