#pragma once

#include <array>
#include <bitset>
#include <string>

#include "workbench/selection/row_registry.h"

// The filter panel's state: every row's enable box, value and tolerance box, the groups' "全选" and
// "容错" boxes, and the total tolerance switch with its range. The user operations below carry the
// rules by which the boxes enable and check one another; loading a settings file sets the same
// fields directly through row(), group() and total().
namespace kelto {

struct FilterRowState {
  bool on = false;                 // the enable box
  bool value_enabled = false;      // range lists, digit boxes or the "设置" button
  bool tolerance = false;          // the tolerance box, checked
  bool tolerance_enabled = false;  // the tolerance box, usable
  int from = 0;                    // range rows, as the lists show them (not item indexes)
  int to = 0;
  std::bitset<10> digits;  // kill rows: the checked digit boxes
  std::string conditions;  // condition rows: the condition lines, separated by CR LF
};

struct FilterGroupState {
  bool select_all = false;  // "全选"
  bool tolerance = false;   // "容错"
  bool tolerance_enabled = false;
};

struct TotalToleranceState {
  bool on = false;
  int from = 0;  // items 0-30, so index = value
  int to = 2;
  bool lists_enabled = false;
};

inline constexpr int kTotalToleranceMax = 30;

class FilterPanel {
 public:
  FilterPanel() { Reset(); }

  // The state at window creation, and again before a settings file is opened from disk.
  void Reset();

  const FilterRowState& row(int index) const { return rows_[index]; }
  FilterRowState& row(int index) { return rows_[index]; }
  const FilterGroupState& group(RowGroup g) const { return groups_[static_cast<int>(g)]; }
  FilterGroupState& group(RowGroup g) { return groups_[static_cast<int>(g)]; }
  const TotalToleranceState& total() const { return total_; }
  TotalToleranceState& total() { return total_; }

  // --- the user's clicks ---
  void SetRowOn(int index, bool on);
  void SetGroupSelectAll(RowGroup g, bool checked);
  void SetGroupTolerance(RowGroup g, bool checked);
  // Ignored while the box is disabled.
  void SetRowTolerance(int index, bool checked);
  void SetTotalTolerance(bool on);
  void SetTotalRange(int from, int to);
  void SetRange(int index, int from, int to);
  void SetKillDigit(int index, int digit, bool checked);
  // An editor's hand-over.
  void SetConditions(int index, std::string text);

  // A row takes part in a run when it is on and, for a condition row, its text is not blank.
  bool TakesPart(int index) const;
  // True when any row's tolerance box is checked.
  bool AnyToleranceMarked() const;

 private:
  std::array<FilterRowState, kRowCount> rows_;
  std::array<FilterGroupState, kGroupCount> groups_;
  TotalToleranceState total_;
};

}  // namespace kelto
