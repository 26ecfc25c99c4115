#include "workbench/host/condition_fields.h"

namespace kelto {
namespace {

// The enable box goes off and the "设置" button with it; the tolerance box keeps its state, as the
// message leaves it alone.
void SwitchOff(FilterPanel& panel, int row) {
  panel.row(row).on = false;
  panel.row(row).value_enabled = false;
}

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
