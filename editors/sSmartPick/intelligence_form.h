#pragma once

#include "editors/frame/ticked_names_form.h"
#include "editors/sSmartPick/category_condition.h"

namespace kelto::editors {

// TIntelligence: the intelligent-filter editor. The user picks categories of the vendor's
// ready-made analysis conditions (which stay hidden) and keeps or removes the numbers that meet
// them.
class TIntelligence : public TickedNamesForm {
 public:
  explicit TIntelligence(QWidget* parent = nullptr);

  QCheckBox* category_box(int index) const { return name_box(static_cast<std::size_t>(index)); }
};

}  // namespace kelto::editors
