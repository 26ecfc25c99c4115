#pragma once

#include "editors/frame/ticked_names_form.h"

namespace kelto::editors {

// TSummValueForm: the sum-value editor. The user ticks sum tails (the units digit of a number's
// digit sum) and keeps or removes the numbers whose tail is among them.
class TSummValueForm : public TickedNamesForm {
 public:
  explicit TSummValueForm(QWidget* parent = nullptr);

  QCheckBox* tail_box(int digit) const { return name_box(static_cast<std::size_t>(digit)); }
};

}  // namespace kelto::editors
