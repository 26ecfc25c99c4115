#pragma once

#include <array>
#include <span>
#include <string_view>

// The thirty-two filter rows of the panel, in row index order. The order is fixed: the filter run
// tests rows in it, and the settings file and the tolerance list are written in it.
namespace kelto {

enum class RowKind { kRange, kCondition, kDigits };

// Group A holds the range rows, K the kill rows, B, D, E and F the condition rows.
enum class RowGroup { kA = 0, kB, kK, kD, kE, kF };
inline constexpr int kRowCount = 32;
inline constexpr int kGroupCount = 6;

struct FilterRowSpec {
  std::string_view key;      // the row key of the settings file, the tolerance list and the editors
  std::string_view caption;  // what the panel shows
  RowKind kind;
  RowGroup group;
  int list_min = 0;  // range rows: the lists' first and last items (also the defaults from/to)
  int list_max = 0;
};

std::span<const FilterRowSpec, kRowCount> FilterRows();
const FilterRowSpec& FilterRow(int index);
// The index of the row with this key, or -1.
int FindFilterRow(std::string_view key);
// The rows of a group, first and last index (inclusive); groups are contiguous.
std::pair<int, int> GroupRows(RowGroup group);
std::string_view GroupTab(RowGroup group);

// Row indexes the run and the settings file name.
inline constexpr int kHistoryRow = 9;    // "历史开奖"
inline constexpr int kTraitRow = 11;     // "特征过滤"
inline constexpr int kRelationRow = 28;  // "关联过滤"
inline constexpr int kSmartRow = 29;     // "智能过滤"
inline constexpr int kPositionRow = 30;  // "定位过滤"
inline constexpr int kSuperRow = 31;     // "超级过滤", hidden on the panel
inline constexpr int kAcRow = 5;         // "AC值", the one range list that starts at 1

}  // namespace kelto
