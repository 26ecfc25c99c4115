#pragma once

#include <array>

#include "editors/frame/editor_frame.h"

class QCheckBox;

namespace kelto::editors {

// TSummValueForm: the sum-value editor. The user ticks sum tails (the units digit of a number's
// digit sum) and keeps or removes the numbers whose tail is among them.
class TSummValueForm : public EditorFrame {
 public:
  explicit TSummValueForm(QWidget* parent = nullptr);

  QCheckBox* tail_box(int digit) const { return tails_[digit]; }

 protected:
  std::optional<std::string> BuildCondition() override;
  void ShowClickedRow() override;
  void ResetControls() override;

 private:
  std::array<QCheckBox*, 10> tails_{};
};

}  // namespace kelto::editors
