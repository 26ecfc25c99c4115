#include "engine/prize_class.h"

#include <algorithm>
#include <array>
#include <string>

namespace kelto {
namespace {

std::string Sorted(std::string_view number) {
  std::string s(number.substr(0, 3));
  std::sort(s.begin(), s.end());
  return s;
}

bool AllDifferent(std::string_view n) {
  return n.size() >= 3 && n[0] != n[1] && n[0] != n[2] && n[1] != n[2];
}

}  // namespace

bool IsGroup3Hit(std::string_view bet, std::string_view drawn) {
  const std::string b = Sorted(bet);
  const std::string d = Sorted(drawn);
  if (b != d || d.size() < 3) return false;
  return d[0] == d[1] || d[1] == d[2];
}

bool IsGroup6Hit(std::string_view bet, std::string_view drawn) {
  return AllDifferent(bet) && AllDifferent(drawn) && Sorted(bet) == Sorted(drawn);
}

int CountCommonDigits(std::string_view bet, std::string_view drawn) {
  if (bet == drawn || IsGroup3Hit(bet, drawn) || IsGroup6Hit(bet, drawn)) return 0;
  std::array<int, 256> in_drawn{};
  for (char c : drawn.substr(0, 3)) ++in_drawn[static_cast<unsigned char>(c)];
  int common = 0;
  for (char c : bet.substr(0, 3)) {
    int& left = in_drawn[static_cast<unsigned char>(c)];
    if (left > 0) {
      --left;
      ++common;
    }
  }
  return common;
}

PrizeClass ClassifyBet(std::string_view bet, std::string_view drawn) {
  if (bet == drawn) return PrizeClass::kDirect;
  if (IsGroup3Hit(bet, drawn)) return PrizeClass::kGroupThree;
  if (IsGroup6Hit(bet, drawn)) return PrizeClass::kGroupSix;
  switch (CountCommonDigits(bet, drawn)) {
    case 2:
      return PrizeClass::kTwoDigits;
    case 1:
      return PrizeClass::kOneDigit;
    default:
      return PrizeClass::kNoDigit;
  }
}

int PrizeMoney(PrizeClass prize_class) {
  switch (prize_class) {
    case PrizeClass::kDirect:
      return 1000;
    case PrizeClass::kGroupThree:
      return 320;
    case PrizeClass::kGroupSix:
      return 160;
    default:
      return 0;
  }
}

}  // namespace kelto
