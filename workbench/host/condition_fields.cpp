#include "workbench/host/condition_fields.h"

namespace kelto {
namespace {

// Exactly what unchecking the enable box by hand does: the "设置" button and the tolerance box are
// disabled (the tolerance mark stays) and the group's "全选" is cleared.
void SwitchOff(FilterPanel& panel, int row) { panel.SetRowOn(row, false); }

}  // namespace

void ConditionFields::HandOver(FilterPanel& panel, int row, std::string text) {
  enabled_[row] = true;
  panel.SetConditions(row, std::move(text));
}

void ConditionFields::Cancel(FilterPanel& panel, int row) {
  enabled_[row] = true;
  if (!panel.row(row).conditions.empty()) return;
  enabled_[row] = false;
  SwitchOff(panel, row);
}

void ConditionFields::Null(FilterPanel& panel, int row) {
  panel.SetConditions(row, {});
  enabled_[row] = false;
  SwitchOff(panel, row);
}

}  // namespace kelto
