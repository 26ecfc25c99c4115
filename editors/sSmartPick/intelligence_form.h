#pragma once

#include <array>

#include "editors/frame/editor_frame.h"
#include "editors/sSmartPick/category_condition.h"

class QCheckBox;
class QPushButton;

namespace kelto::editors {

// TIntelligence: the intelligent-filter editor. The user picks categories of the vendor's
// ready-made analysis conditions (which stay hidden) and keeps or removes the numbers that meet
// them.
class TIntelligence : public EditorFrame {
 public:
  explicit TIntelligence(QWidget* parent = nullptr);

  QCheckBox* category_box(int index) const { return boxes_[index]; }
  void TickAll(bool on);

 protected:
  std::optional<std::string> BuildCondition() override;
  void ShowClickedRow() override;
  void ResetControls() override;

 private:
  std::array<QCheckBox*, kCategories.size()> boxes_{};
};

}  // namespace kelto::editors
