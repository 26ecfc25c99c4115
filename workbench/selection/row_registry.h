#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "common/module_manifest.h"
#include "engine/line_tests.h"

// The registry of the thirty-two filter rows: everything the program knows about a row family, in
// one table (row_registry.cpp). The panel, the filter run, the settings file, the guide steps, the
// editor hosting and the history validation all read it; none of them names a row by its index.
//
// The order is fixed: the filter run tests rows in it, and the settings file and the tolerance list
// are written in it.
namespace kelto {

enum class RowKind { kRange, kCondition, kDigits };

// Group A holds the range rows, K the kill rows, B, D, E and F the condition rows.
enum class RowGroup { kA = 0, kB, kK, kD, kE, kF };
inline constexpr int kRowCount = 32;
inline constexpr int kGroupCount = 6;

// The editor module a condition row's "设置" button opens: its entry in the module manifest
// (module, entry, kind, message families), and for a row's second editor what the menu under the
// row's "设置" button calls it (the row's own editor is called by the row's key).
struct RowEditor : ModuleSpec {
  std::string_view caption;
};

// A range row's indicator of a bet, or a kill row's value of a bet as a single digit (-1 when it
// is not one, e.g. a malformed bet: such a bet is killed by nothing).
using RowValue = int (*)(std::string_view bet);

struct FilterRowSpec {
  int index = 0;
  std::string_view key;      // the row key of the settings file, the tolerance list and the editors
  std::string_view caption;  // what the panel shows
  RowKind kind = RowKind::kCondition;
  RowGroup group = RowGroup::kA;
  // The family's name in the validation report ("常规过滤" for every range row, "杀号过滤" for
  // every kill row).
  std::string_view family_label;
  int list_min = 0;  // range rows: the lists' first and last items (also the defaults from/to)
  int list_max = 0;
  RowValue value = nullptr;           // range and kill rows
  std::optional<LineTest> line_test;  // condition rows: the test that judges each line
  RowEditor editor;                   // condition rows; empty module: none
  // A second editor the row's "设置" button offers beside its own, in a menu; empty module: none.
  RowEditor second_editor;
  // Reads draw history for every bet: while it is on, the filter run shows its wait dialog.
  bool reads_history = false;
  // Set by its own editor only; the panel does not show the row.
  bool hidden = false;
};

// The settings lines that gather the range rows ("和数值:3-24;...") and the kill rows
// ("杀百位:0;..."); every condition row has a line of its own under its key.
inline constexpr std::string_view kRangeFamilyKey = "常规过滤";
inline constexpr std::string_view kKillFamilyKey = "杀号过滤";

std::span<const FilterRowSpec, kRowCount> FilterRows();
const FilterRowSpec& FilterRow(int index);
// The index of the row with this key, or -1.
int FindFilterRow(std::string_view key);
// The row whose own or second editor is the module `module`, or null.
const FilterRowSpec* FindEditorRow(std::string_view module);
// That editor, or null.
const RowEditor* FindRowEditor(std::string_view module);
// The rows of a group, first and last index (inclusive); groups are contiguous.
std::pair<int, int> GroupRows(RowGroup group);
std::string_view GroupTab(RowGroup group);
// The settings line that carries the row: kRangeFamilyKey, kKillFamilyKey or the row's own key.
std::string_view FamilyKey(const FilterRowSpec& row);

// Row indexes the run and the settings file name.
inline constexpr int kHistoryRow = 9;    // "历史开奖"
inline constexpr int kTraitRow = 11;     // "特征过滤"
inline constexpr int kRelationRow = 28;  // "关联过滤"
inline constexpr int kSmartRow = 29;     // "智能过滤"
inline constexpr int kPositionRow = 30;  // "定位过滤"
inline constexpr int kSuperRow = 31;     // "超级过滤", hidden on the panel
inline constexpr int kAcRow = 5;         // "AC值", the one range list that starts at 1

}  // namespace kelto
