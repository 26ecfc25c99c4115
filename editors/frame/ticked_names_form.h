#pragma once

#include <QString>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editors/frame/editor_frame.h"

class QCheckBox;

namespace kelto::editors {

// An editor whose conditions tick names from a fixed list (the sum-tail editor's tails, the
// intelligent editor's categories): it holds one tick box per name, composes the condition from the
// ticked boxes (ticked_list.h) and puts a clicked row back into them. The subclass lays the boxes
// out with the rest of its window.
class TickedNamesForm : public EditorFrame {
 public:
  QCheckBox* name_box(std::size_t index) const { return boxes_[index]; }
  void TickAll(bool on);

 protected:
  // `names` must outlive the form (they are static tables).
  TickedNamesForm(EditorInfo info, std::string_view label, std::span<const char* const> names,
                  QWidget* parent);

  // Makes the boxes as children of `parent`, captioned by their names and object-named
  // `object_prefix` + index; the subclass places them.
  const std::vector<QCheckBox*>& CreateBoxes(QWidget* parent, const QString& object_prefix);

  std::optional<std::string> BuildCondition() override;
  void ShowClickedRow() override;
  void ResetControls() override;

 private:
  std::string label_;
  std::span<const char* const> names_;
  std::vector<QCheckBox*> boxes_;
};

// Fixed lines of an explanation as one text, one line each.
QString ExplanationText(std::span<const char* const> lines);

}  // namespace kelto::editors
