#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The prize query over a bet list: which bets a view lists, with their class and money, and the
// summary the user is shown. Shared by the sWinLookup window and `kelto prize`.
namespace kelto::prize {

// The views, in list order; the position selects the view.
inline constexpr std::array<std::string_view, 7> kViews = {
    "所有奖项", "命中直选", "命中组三", "命中组六", "命中2位", "命中1位", "命中0位"};

// Told instead of a query when the digit boxes do not make a three-digit number.
inline constexpr const char* kNotADrawnNumber =
    "开奖号码必须是三位数字，请在百位、十位、个位各选一个数字。";

// One grid row: 注号, 投注结果, 中奖类型, 中奖奖金.
struct PrizeRow {
  int number = 0;  // the bet's place in the bet list, from 1
  std::string bet;
  std::string kind;
  std::string money;

  bool operator==(const PrizeRow&) const = default;
};

struct PrizeReport {
  std::vector<PrizeRow> rows;
  std::string summary;  // lines separated by carriage returns, as the message box takes them
};

// The hundreds, tens and units box texts joined.
std::string DrawnNumber(std::string_view hundreds, std::string_view tens, std::string_view units);

// The rows of `view` (0 to 6; anything else counts as 0) and its summary. `drawn` is taken as it
// is; callers check it with IsNumber first.
PrizeReport CheckPrizes(const std::vector<std::string>& bets, std::string_view drawn, int view);

}  // namespace kelto::prize
