/*
 * Holds the fixed table of the thirty-two panel rows and the lookups on it: by index, by key, and
 * by group as an index range with its tab caption.
 */
#include "workbench/selection/filter_rows.h"

#include <utility>

namespace kelto {
namespace {

using K = RowKind;
using G = RowGroup;

// Positions must agree with GroupRows and the row constants in the header, e.g. "关联过滤" at 28 is
// kRelationRow; condition and kill rows leave list_min and list_max at 0.
constexpr std::array<FilterRowSpec, kRowCount> kRows = {{
    {"奇数个数", "≤奇数个数≤", K::kRange, G::kA, 0, 3},
    {"大数个数", "≤大数个数≤", K::kRange, G::kA, 0, 3},
    {"和数值", "≤和数值≤", K::kRange, G::kA, 0, 27},
    {"跨度值", "≤跨度值≤", K::kRange, G::kA, 0, 9},
    {"余数值", "≤余数值≤", K::kRange, G::kA, 0, 2},
    {"AC值", "≤A C 值≤", K::kRange, G::kA, 1, 3},
    {"加胆过滤", "加胆过滤", K::kCondition, G::kB},
    {"数据类型", "数据类型", K::kCondition, G::kB},
    {"和值过滤", "和值过滤", K::kCondition, G::kB},
    {"历史开奖", "历史开奖", K::kCondition, G::kB},
    {"交集过滤", "交集过滤", K::kCondition, G::kB},
    {"特征过滤", "特征过滤", K::kCondition, G::kB},
    {"杀百位", "杀百位", K::kDigits, G::kK},
    {"杀十位", "杀十位", K::kDigits, G::kK},
    {"杀个位", "杀个位", K::kDigits, G::kK},
    {"杀跨度", "杀跨度", K::kDigits, G::kK},
    {"杀合值", "杀合值", K::kDigits, G::kK},
    {"杀均值", "杀均值", K::kDigits, G::kK},
    {"合值过滤", "合值过滤", K::kCondition, G::kD},
    {"奇偶过滤", "奇偶过滤", K::kCondition, G::kD},
    {"大小过滤", "大小过滤", K::kCondition, G::kD},
    {"质合过滤", "质合过滤", K::kCondition, G::kD},
    {"两码过滤", "两码过滤", K::kCondition, G::kD},
    {"AC过滤", "A C过滤", K::kCondition, G::kD},
    {"条件过滤", "条件过滤", K::kCondition, G::kE},
    {"码距过滤", "码距过滤", K::kCondition, G::kE},
    {"012路", "０１２路", K::kCondition, G::kE},
    {"直选过滤", "直选过滤", K::kCondition, G::kE},
    {"关联过滤", "关联过滤", K::kCondition, G::kE},
    {"智能过滤", "智能过滤", K::kCondition, G::kE},
    {"定位过滤", "定位过滤", K::kCondition, G::kF},
    {"超级过滤", "超级过滤", K::kCondition, G::kF},
}};

}  // namespace

std::span<const FilterRowSpec, kRowCount> FilterRows() { return kRows; }

// No bounds check: index must be 0-31.
const FilterRowSpec& FilterRow(int index) { return kRows[static_cast<std::size_t>(index)]; }

int FindFilterRow(std::string_view key) {
  for (int i = 0; i < kRowCount; ++i) {
    // Matches the key, not the caption: "AC过滤" is found, its caption "A C过滤" is not.
    if (kRows[i].key == key) return i;
  }
  return -1;
}

std::pair<int, int> GroupRows(RowGroup group) {
  switch (group) {
    case G::kA:
      return {0, 5};
    case G::kB:
      return {6, 11};
    case G::kK:
      return {12, 17};
    case G::kD:
      return {18, 23};
    case G::kE:
      return {24, 29};
    case G::kF:
      return {30, 31};
  }
  // A value outside the enum gives an empty range, so loops from first to last run zero times.
  return {0, -1};
}

std::string_view GroupTab(RowGroup group) {
  switch (group) {
    case G::kA:
    case G::kB:
      // A and B share one tab, as do D and E.
      return "基本过滤";
    case G::kK:
      return "杀号过滤";
    case G::kD:
    case G::kE:
      return "高级过滤";
    case G::kF:
      return "高级过滤B";
  }
  return {};
}

}  // namespace kelto
