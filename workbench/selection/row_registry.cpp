#include "workbench/selection/row_registry.h"

#include <string>

#include "engine/indicators.h"

namespace kelto {
namespace {

namespace m = manifest;
using G = RowGroup;
using T = LineTest;

// The kill rows' values: a digit of the bet, or a value of it that is a single digit.
int SingleDigit(const std::string& v) {
  return v.size() == 1 && v[0] >= '0' && v[0] <= '9' ? v[0] - '0' : -1;
}
int HundredsDigit(std::string_view bet) { return IsNumber(bet) ? bet[0] - '0' : -1; }
int TensDigit(std::string_view bet) { return IsNumber(bet) ? bet[1] - '0' : -1; }
int UnitsDigit(std::string_view bet) { return IsNumber(bet) ? bet[2] - '0' : -1; }
int SpanDigit(std::string_view bet) { return IsNumber(bet) ? SpanValue(bet) : -1; }
int SumTailDigit(std::string_view bet) { return IsNumber(bet) ? SingleDigit(SumTail(bet)) : -1; }
int AverageDigit(std::string_view bet) {
  return IsNumber(bet) ? SingleDigit(AverageText(bet)) : -1;
}

constexpr FilterRowSpec Row(int index, std::string_view key, std::string_view caption, RowKind kind,
                            RowGroup group, std::string_view family_label) {
  FilterRowSpec row;
  row.index = index;
  row.key = key;
  row.caption = caption;
  row.kind = kind;
  row.group = group;
  row.family_label = family_label;
  return row;
}

constexpr FilterRowSpec Range(int index, std::string_view key, std::string_view caption, int min,
                              int max, RowValue indicator) {
  FilterRowSpec row = Row(index, key, caption, RowKind::kRange, G::kA, kRangeFamilyKey);
  row.list_min = min;
  row.list_max = max;
  row.value = indicator;
  return row;
}

constexpr FilterRowSpec Kill(int index, std::string_view key, RowValue value) {
  FilterRowSpec row = Row(index, key, key, RowKind::kDigits, G::kK, kKillFamilyKey);
  row.value = value;
  return row;
}

constexpr FilterRowSpec Condition(int index, std::string_view key, std::string_view caption,
                                  RowGroup group, LineTest test, std::string_view label,
                                  RowEditor editor) {
  FilterRowSpec row = Row(index, key, caption, RowKind::kCondition, group, label);
  row.line_test = test;
  row.editor = editor;
  return row;
}

// Marks a row that reads draw history per bet (the run's wait dialog follows it).
constexpr FilterRowSpec ReadsHistory(FilterRowSpec row) {
  row.reads_history = true;
  return row;
}

constexpr FilterRowSpec WithSecondEditor(FilterRowSpec row, RowEditor editor) {
  row.second_editor = editor;
  return row;
}

constexpr FilterRowSpec Hidden(FilterRowSpec row) {
  row.hidden = true;
  return row;
}

// A row's editor as the module manifest declares it; `caption` names a second editor in the menu.
constexpr RowEditor Editor(const ModuleSpec& spec, std::string_view caption = {}) {
  RowEditor editor;
  static_cast<ModuleSpec&>(editor) = spec;
  editor.caption = caption;
  return editor;
}

// THE ROW TABLE. Adding a row family is one entry here plus its test: for a condition row a
// LineTest value with its evaluator in the engine (engine/line_tests*.cpp, dispatched from
// engine/condition_line.cpp), for a range or kill row its value function above; then raise
// kRowCount. Everything else (the panel, the filter
// run, the settings file, the tolerance list, the editor hosting and its messages, the validation)
// reads the row from here. Keep each group's rows together: the panel shows a group as a block.
//
// A row's editor is named by its entry in the module manifest (common/module_manifest.def), which
// holds its module, entry, kind and messages. An editor of the "rowform" source is built from the
// row's builder description (editors/rows/row_builders.cpp).
//
// "直选过滤" also opens the group-selection editor, whose labels "组6" and "组3" its line test
// reads as group matches.
// clang-format off
constexpr std::array<FilterRowSpec, kRowCount> kRows = {{
    Range(0, "奇数个数", "≤奇数个数≤", 0, 3, OddCount),
    Range(1, "大数个数", "≤大数个数≤", 0, 3, BigCount),
    Range(2, "和数值", "≤和数值≤", 0, 27, DigitSum),
    Range(3, "跨度值", "≤跨度值≤", 0, 9, SpanValue),
    Range(4, "余数值", "≤余数值≤", 0, 2, RemainderValue),
    Range(5, "AC值", "≤A C 值≤", 1, 3, AcValue),
    Condition(6, "加胆过滤", "加胆过滤", G::kB, T::kBanker, "加胆过滤", Editor(m::kBankerEditor)),
    Condition(7, "数据类型", "数据类型", G::kB, T::kType, "数据类型",
              Editor(m::kNumberTypeEditor)),
    Condition(8, "和值过滤", "和值过滤", G::kB, T::kSum, "和值过滤", Editor(m::kDigitSumEditor)),
    ReadsHistory(Condition(9, "历史开奖", "历史开奖", G::kB, T::kHistory, "历史过滤",
              Editor(m::kPastDrawsEditor))),
    Condition(10, "交集过滤", "交集过滤", G::kB, T::kCross, "交集过滤", Editor(m::kCrossEditor)),
    ReadsHistory(Condition(11, "特征过滤", "特征过滤", G::kB, T::kTrait, "特征过滤",
              Editor(m::kTraitEditor))),
    Kill(12, "杀百位", HundredsDigit),
    Kill(13, "杀十位", TensDigit),
    Kill(14, "杀个位", UnitsDigit),
    Kill(15, "杀跨度", SpanDigit),
    Kill(16, "杀合值", SumTailDigit),
    Kill(17, "杀均值", AverageDigit),
    Condition(18, "合值过滤", "合值过滤", G::kD, T::kSumTail, "合值过滤",
              Editor(m::kSumTailEditor)),
    Condition(19, "奇偶过滤", "奇偶过滤", G::kD, T::kOddEven, "奇偶过滤",
              Editor(m::kOddEvenEditor)),
    Condition(20, "大小过滤", "大小过滤", G::kD, T::kBigSmall, "大小过滤",
              Editor(m::kBigSmallEditor)),
    Condition(21, "质合过滤", "质合过滤", G::kD, T::kPrime, "质合过滤", Editor(m::kPrimeEditor)),
    Condition(22, "两码过滤", "两码过滤", G::kD, T::kPair, "两码过滤", Editor(m::kPairEditor)),
    Condition(23, "AC过滤", "A C过滤", G::kD, T::kAc, "A C过滤", Editor(m::kAcEditor)),
    Condition(24, "条件过滤", "条件过滤", G::kE, T::kDigitCount, "条件过滤",
              Editor(m::kDigitCountEditor)),
    Condition(25, "码距过滤", "码距过滤", G::kE, T::kDistance, "码距过滤",
              Editor(m::kDistanceEditor)),
    Condition(26, "012路", "０１２路", G::kE, T::kRoad, "012路", Editor(m::kRoadEditor)),
    WithSecondEditor(Condition(27, "直选过滤", "直选过滤", G::kE, T::kStraight, "直选过滤",
              Editor(m::kStraightEditor)), Editor(m::kGroupEditor, "组选过滤")),
    ReadsHistory(Condition(28, "关联过滤", "关联过滤", G::kE, T::kRelation, "关联过滤",
              Editor(m::kRelationEditor))),
    // No line test of its own: every non-band line counts as failed. The validation knows no such
    // family and skips it; the label is the key.
    Condition(29, "智能过滤", "智能过滤", G::kE, T::kIntelligent, "智能过滤",
              Editor(m::kIntelligentEditor)),
    Condition(30, "定位过滤", "定位过滤", G::kF, T::kPositionTrait, "定位过滤",
              Editor(m::kPositionEditor)),
    Hidden(ReadsHistory(Condition(31, "超级过滤", "超级过滤", G::kF, T::kSuperRelation,
              "超级过滤", Editor(m::kSuperRelationEditor)))),
}};
// clang-format on

}  // namespace

std::span<const FilterRowSpec, kRowCount> FilterRows() { return kRows; }

const FilterRowSpec& FilterRow(int index) { return kRows[static_cast<std::size_t>(index)]; }

int FindFilterRow(std::string_view key) {
  for (const FilterRowSpec& row : kRows) {
    if (row.key == key) return row.index;
  }
  return -1;
}

const FilterRowSpec* FindEditorRow(std::string_view module) {
  for (const FilterRowSpec& row : kRows) {
    if (!module.empty() && (row.editor.module == module || row.second_editor.module == module))
      return &row;
  }
  return nullptr;
}

const RowEditor* FindRowEditor(std::string_view module) {
  const FilterRowSpec* row = FindEditorRow(module);
  if (!row) return nullptr;
  return row->editor.module == module ? &row->editor : &row->second_editor;
}

std::pair<int, int> GroupRows(RowGroup group) {
  int first = -1;
  int last = -1;
  for (const FilterRowSpec& row : kRows) {
    if (row.group != group) continue;
    if (first < 0) first = row.index;
    last = row.index;
  }
  return first < 0 ? std::pair{0, -1} : std::pair{first, last};
}

std::string_view GroupTab(RowGroup group) {
  switch (group) {
    case G::kA:
    case G::kB:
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

std::string_view FamilyKey(const FilterRowSpec& row) {
  switch (row.kind) {
    case RowKind::kRange:
      return kRangeFamilyKey;
    case RowKind::kDigits:
      return kKillFamilyKey;
    case RowKind::kCondition:
      break;
  }
  return row.key;
}

}  // namespace kelto
