#pragma once

#include <array>
#include <filesystem>
#include <optional>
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

// How the whole list was bet: the views classify each bet by its best class, but a ticket pays by
// the type it was bought as.
enum class ListBetType { kDirect, kGroup };

// What the list pays as `type`, in 元: a direct bet the direct prize on the drawn number itself
// only; a group bet the group-3 or group-6 prize when it holds the drawn digits in any order.
int ListPrize(const std::vector<std::string>& bets, std::string_view drawn, ListBetType type);

// The bet type of the setup a settings file holds ("类型=1" direct, "类型=2" group): the workbench
// commits its setup to ~Temp.ksx before it opens the query. nullopt when the file cannot be read
// or has no such line.
std::optional<ListBetType> CommittedBetType(const std::filesystem::path& settings);

// The hundreds, tens and units box texts joined.
std::string DrawnNumber(std::string_view hundreds, std::string_view tens, std::string_view units);

// The rows of `view` (0 to 6; anything else counts as 0) and its summary; with the list's bet
// type, the summary ends with what the list pays as that type ("按直选投注计：奖金 1000 元").
// `drawn` is taken as it is; callers check it with IsNumber first.
PrizeReport CheckPrizes(const std::vector<std::string>& bets, std::string_view drawn, int view,
                        std::optional<ListBetType> type = std::nullopt);

}  // namespace kelto::prize
