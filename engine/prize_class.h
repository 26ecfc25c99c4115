#pragma once

#include <string_view>

// What a bet wins against a drawn number: the classes of the prize query, in the order a bet is
// tried against them. Bet and drawn number are three-digit texts, taken unchecked.
namespace kelto {

enum class PrizeClass { kDirect, kGroupThree, kGroupSix, kTwoDigits, kOneDigit, kNoDigit };

// Same digits as the drawn number in any order, the drawn number holding a repeated digit (a triple
// included).
bool IsGroup3Hit(std::string_view bet, std::string_view drawn);
// Same set of three different digits in both.
bool IsGroup6Hit(std::string_view bet, std::string_view drawn);
// 0 for a direct or group hit; otherwise how many digits the two numbers share, a digit counting
// as often as it occurs in both ("113" against "153" shares 2, "111" against "112" shares 2).
int CountCommonDigits(std::string_view bet, std::string_view drawn);

// Direct, group-3, group-6, then by the shared digits.
PrizeClass ClassifyBet(std::string_view bet, std::string_view drawn);

// The money a class pays, in 元: 1000, 320, 160, else 0.
int PrizeMoney(PrizeClass prize_class);

}  // namespace kelto
