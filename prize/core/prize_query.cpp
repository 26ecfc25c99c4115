/*
 * Builds the prize check report for a list of bets against one drawn number. View 0 classifies
 * every bet with ClassifyBet, counts each class and writes a summary with fixed prize amounts. The
 * other views list only the bets that Listed accepts, with a one-line count and money. When a
 * committed bet type is known, a further line gives ListPrize's total for the whole list taken as
 * direct or group bets. CommittedBetType supplies that type from the settings file's "类型" value.
 */
#include "prize/core/prize_query.h"

#include <array>

#include "common/text_file.h"
#include "engine/prize_class.h"
#include "workbench/settings/settings_format.h"

namespace kelto::prize {
namespace {

constexpr const char* kHeading = "   查询结果   \r";

// 中奖类型 of each class in the all-prizes view.
std::string_view KindText(PrizeClass c) {
  switch (c) {
    case PrizeClass::kDirect:
      return "命中直选";
    case PrizeClass::kGroupThree:
      return "命中组三";
    case PrizeClass::kGroupSix:
      return "命中组六";
    case PrizeClass::kTwoDigits:
      return "命中2位";
    case PrizeClass::kOneDigit:
      return "命中1位";
    case PrizeClass::kNoDigit:
      break;
  }
  return "命中0位";
}

// Whether a single-class view lists the bet. The group views test group hits alone, so they list a
// bet equal to the drawn number too when its digits qualify.
bool Listed(int view, std::string_view bet, std::string_view drawn) {
  // Views 1 to 5 each test one kind of hit; any other view lists only bets with no hit of any
  // kind.
  switch (view) {
    case 1:
      return bet == drawn;
    case 2:
      return IsGroup3Hit(bet, drawn);
    case 3:
      return IsGroup6Hit(bet, drawn);
    case 4:
      return CountCommonDigits(bet, drawn) == 2;
    case 5:
      return CountCommonDigits(bet, drawn) == 1;
    default:
      return bet != drawn && !IsGroup3Hit(bet, drawn) && !IsGroup6Hit(bet, drawn) &&
             CountCommonDigits(bet, drawn) == 0;
  }
}

// Uses fixed amounts of 1000, 320 and 160 per bet; counts {1, 2, 0, ...} give 1000 + 640 = 1640 in
// the total.
std::string AllPrizesSummary(const std::array<int, 6>& count) {
  const int direct = 1000 * count[0];
  const int group_three = 320 * count[1];
  const int group_six = 160 * count[2];
  std::string s = std::string(kHeading) + "\r";
  s += "命中直选:" + std::to_string(count[0]) + "注;奖金:" + std::to_string(direct) + "元\r";
  s += "命中组三:" + std::to_string(count[1]) + "注;奖金:" + std::to_string(group_three) + "元\r";
  s += "命中组六:" + std::to_string(count[2]) + "注;奖金:" + std::to_string(group_six) + "元\r\r";
  s += "命中2位:" + std::to_string(count[3]) + "注;\r";
  s += "命中1位:" + std::to_string(count[4]) + "注;\r";
  s += "命中0位:" + std::to_string(count[5]) + "注;\r\r";
  s += "奖金总计：" + std::to_string(direct + group_three + group_six) + "元\r\r";
  return s;
}

std::string ListPrizeLine(const std::vector<std::string>& bets, std::string_view drawn,
                          ListBetType type) {
  return std::string(type == ListBetType::kDirect ? "按直选投注计" : "按组选投注计") + "：奖金 " +
         std::to_string(ListPrize(bets, drawn, type)) + " 元\r";
}

}  // namespace

int ListPrize(const std::vector<std::string>& bets, std::string_view drawn, ListBetType type) {
  int money = 0;
  for (const std::string& bet : bets) {
    // A direct list pays only exact matches; a group list tests group three before group six, so
    // each bet is paid at most once.
    if (type == ListBetType::kDirect) {
      if (bet == drawn) money += PrizeMoney(PrizeClass::kDirect);
    } else if (IsGroup3Hit(bet, drawn)) {
      money += PrizeMoney(PrizeClass::kGroupThree);
    } else if (IsGroup6Hit(bet, drawn)) {
      money += PrizeMoney(PrizeClass::kGroupSix);
    }
  }
  return money;
}

// Yields nullopt when the file cannot be read or "类型" is neither "1" nor "2".
std::optional<ListBetType> CommittedBetType(const std::filesystem::path& settings) {
  std::vector<std::string> lines;
  if (!text::ReadTextFile(settings, lines)) return std::nullopt;
  const std::optional<std::string> type = FindSettingsValue(lines, "类型");
  if (type == "1") return ListBetType::kDirect;
  if (type == "2") return ListBetType::kGroup;
  return std::nullopt;
}

std::string DrawnNumber(std::string_view hundreds, std::string_view tens, std::string_view units) {
  std::string drawn;
  drawn.append(hundreds).append(tens).append(units);
  return drawn;
}

PrizeReport CheckPrizes(const std::vector<std::string>& bets, std::string_view drawn, int view,
                        std::optional<ListBetType> type) {
  // An out-of-range view falls back to the all-prizes view.
  if (view < 0 || view >= static_cast<int>(kViews.size())) view = 0;
  PrizeReport report;
  if (view == 0) {
    std::array<int, 6> count{};
    for (std::size_t i = 0; i < bets.size(); ++i) {
      const PrizeClass c = ClassifyBet(bets[i], drawn);
      // Indexes the six counters by the class's underlying value, so the classes must number 0 to
      // 5.
      ++count[static_cast<std::size_t>(c)];
      report.rows.push_back({static_cast<int>(i + 1), bets[i], std::string(KindText(c)),
                             std::to_string(PrizeMoney(c))});
    }
    report.summary = AllPrizesSummary(count);
    if (type) report.summary += ListPrizeLine(bets, drawn, *type);
    return report;
  }

  // View 1 names its rows "命中单选"; its summary still says "命中直选".
  static constexpr std::array<std::string_view, 7> kRowKind = {
      "", "命中单选", "命中组三", "命中组六", "命中2位", "命中1位", "命中0位"};
  static constexpr std::array<int, 7> kMoney = {0, 1000, 320, 160, 0, 0, 0};
  const std::string money = std::to_string(kMoney[view]);
  int count = 0;
  for (std::size_t i = 0; i < bets.size(); ++i) {
    if (!Listed(view, bets[i], drawn)) continue;
    ++count;
    // Row numbers keep each bet's position in the full list, so a filtered view may skip numbers.
    report.rows.push_back({static_cast<int>(i + 1), bets[i], std::string(kRowKind[view]), money});
  }
  // For example, view 3 with four listed bets ends with "4注;奖金:640元".
  report.summary = std::string(kHeading) + std::string(kViews[view]) + ":" + std::to_string(count) +
                   "注;奖金:" + std::to_string(kMoney[view] * count) + "元\r\r\r";
  if (type) report.summary += ListPrizeLine(bets, drawn, *type);
  return report;
}

}  // namespace kelto::prize
