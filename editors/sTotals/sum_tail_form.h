#pragma once

#include "editors/frame/ticked_names_form.h"

namespace kelto::editors {

// The sum-tail editor (合值过滤, module sTotals). The user ticks sum tails (the units digit of a
// number's digit sum) and keeps or removes the numbers whose tail is among them. Not to be confused
// with the digit sum's editor (和值过滤, module sAddUp), a generated plain row's form.
class TSumTailForm : public TickedNamesForm {
 public:
  explicit TSumTailForm(QWidget* parent = nullptr);

  QCheckBox* tail_box(int digit) const { return name_box(static_cast<std::size_t>(digit)); }
};

}  // namespace kelto::editors
