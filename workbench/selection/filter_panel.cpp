/*
 * Applies the panel's click rules to the row, group and total-tolerance state. Through these
 * operations a row's tolerance box is usable only while the row and the total switch are both on.
 * Group A's "容错" box follows its rows' marks, while the other groups' "全选" follows their rows
 * being on. Range and digit setters check values against the row table and ignore what falls
 * outside.
 */
#include "workbench/selection/filter_panel.h"

#include "common/text.h"

namespace kelto {
namespace {

bool IsGroupA(RowGroup g) { return g == RowGroup::kA; }

}  // namespace

void FilterPanel::Reset() {
  for (int i = 0; i < kRowCount; ++i) {
    const FilterRowSpec& spec = FilterRow(i);
    // Range rows start spanning their whole list, e.g. "和数值" 0 to 27; the other kinds get 0 and 0
    // from their specs.
    rows_[i] = FilterRowState{};
    rows_[i].from = spec.list_min;
    rows_[i].to = spec.list_max;
  }
  groups_.fill(FilterGroupState{});
  total_ = TotalToleranceState{};
}

void FilterPanel::SetRowOn(int index, bool on) {
  FilterRowState& r = rows_[index];
  const RowGroup g = FilterRow(index).group;
  r.on = on;
  r.value_enabled = on;
  if (!on) {
    // The mark stays, it just can no longer be edited.
    r.tolerance_enabled = false;
    // Turning one row off unchecks its group's "全选", group A's included.
    group(g).select_all = false;
    return;
  }
  if (total_.on) r.tolerance_enabled = true;
  if (IsGroupA(g)) return;  // group A's "全选" is not set by its rows
  const auto [first, last] = GroupRows(g);
  bool all_on = true;
  for (int i = first; i <= last; ++i) all_on = all_on && rows_[i].on;
  if (all_on) group(g).select_all = true;
}

void FilterPanel::SetGroupSelectAll(RowGroup g, bool checked) {
  const auto [first, last] = GroupRows(g);
  for (int i = first; i <= last; ++i) SetRowOn(i, checked);
  group(g).select_all = checked;
  if (!IsGroupA(g)) return;
  if (checked) {
    if (total_.on) group(g).tolerance_enabled = true;
  } else {
    // Only group A drops its rows' tolerance marks here; in the other groups a row turned off
    // keeps its mark with the box disabled.
    group(g).tolerance = false;
    group(g).tolerance_enabled = false;
    for (int i = first; i <= last; ++i) rows_[i].tolerance = false;
  }
}

void FilterPanel::SetGroupTolerance(RowGroup g, bool checked) {
  const auto [first, last] = GroupRows(g);
  group(g).tolerance = checked;
  for (int i = first; i <= last; ++i) {
    // Checking marks exactly the rows that are on; unchecking clears every row of the group.
    if (!checked) {
      rows_[i].tolerance = false;
    } else if (rows_[i].on) {
      rows_[i].tolerance = true;
    }
  }
}

void FilterPanel::SetRowTolerance(int index, bool checked) {
  FilterRowState& r = rows_[index];
  if (!r.tolerance_enabled) return;
  r.tolerance = checked;
  const RowGroup g = FilterRow(index).group;
  if (!IsGroupA(g)) return;
  // Group A's "容错" box follows its rows: checked exactly when some row is on and every row that
  // is on is marked, the same state a click on the "容错" box itself would produce.
  const auto [first, last] = GroupRows(g);
  bool any_on = false, all_marked = true;
  for (int i = first; i <= last; ++i) {
    if (!rows_[i].on) continue;
    any_on = true;
    all_marked = all_marked && rows_[i].tolerance;
  }
  // Example: rows 0 and 2 on, both marked, gives true; with row 2 unmarked, or with no row on,
  // false.
  group(g).tolerance = any_on && all_marked;
}

void FilterPanel::SetTotalTolerance(bool on) {
  total_.on = on;
  total_.lists_enabled = on;
  for (FilterGroupState& g : groups_) {
    g.tolerance_enabled = on;
    if (!on) g.tolerance = false;
  }
  for (FilterRowState& r : rows_) {
    // Switching on enables boxes only for rows that are on, without marking them; switching off
    // clears every mark, so AnyToleranceMarked becomes false.
    if (on) {
      if (r.on) r.tolerance_enabled = true;
    } else {
      r.tolerance = false;
      r.tolerance_enabled = false;
    }
  }
}

void FilterPanel::SetTotalRange(int from, int to) {
  // Each end is checked alone against 0-30 and neither is compared with the other: (5, 40) sets
  // from to 5 and keeps to.
  if (from >= 0 && from <= kTotalToleranceMax) total_.from = from;
  if (to >= 0 && to <= kTotalToleranceMax) total_.to = to;
}

void FilterPanel::SetRange(int index, int from, int to) {
  const FilterRowSpec& spec = FilterRow(index);
  if (spec.kind != RowKind::kRange) return;
  // Same per-end rule against the row's list: on "AC值" (1-3), (0, 2) keeps from and sets to 2.
  if (from >= spec.list_min && from <= spec.list_max) rows_[index].from = from;
  if (to >= spec.list_min && to <= spec.list_max) rows_[index].to = to;
}

void FilterPanel::SetKillDigit(int index, int digit, bool checked) {
  if (FilterRow(index).kind != RowKind::kDigits || digit < 0 || digit > 9) return;
  rows_[index].digits.set(static_cast<std::size_t>(digit), checked);
}

void FilterPanel::SetConditions(int index, std::string text) {
  if (FilterRow(index).kind != RowKind::kCondition) return;
  rows_[index].conditions = std::move(text);
}

bool FilterPanel::TakesPart(int index) const {
  const FilterRowState& r = rows_[index];
  if (!r.on) return false;
  if (FilterRow(index).kind != RowKind::kCondition) return true;
  return !text::Trim(r.conditions).empty();
}

bool FilterPanel::AnyToleranceMarked() const {
  for (const FilterRowState& r : rows_) {
    if (r.tolerance) return true;
  }
  return false;
}

}  // namespace kelto
