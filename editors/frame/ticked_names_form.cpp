/*
 * Links a fixed name table to one tick box per name on top of the editor frame. CreateBoxes has to
 * run before the condition and row methods touch boxes_. Those methods go through ticked_list to
 * compose a condition from the boxes and to restore a clicked row into them. ExplanationText joins
 * static text lines for display.
 */
#include "editors/frame/ticked_names_form.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QStringList>
#include <memory>

#include "editors/frame/ticked_list.h"

namespace kelto::editors {

TickedNamesForm::TickedNamesForm(EditorInfo info, std::string_view label,
                                 std::span<const char* const> names, QWidget* parent)
    : EditorFrame(std::move(info), parent), label_(label), names_(names) {}

const std::vector<QCheckBox*>& TickedNamesForm::CreateBoxes(QWidget* parent,
                                                            const QString& object_prefix) {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    auto* box = new QCheckBox(QString::fromUtf8(names_[i]), parent);
    box->setObjectName(object_prefix + QString::number(i));
    boxes_.push_back(box);
  }
  return boxes_;
}

void TickedNamesForm::TickAll(bool on) {
  for (QCheckBox* box : boxes_) box->setChecked(on);
}

std::optional<std::string> TickedNamesForm::BuildCondition() {
  // A plain bool array is used because vector<bool> offers no contiguous storage that a span can
  // view.
  const auto ticked = std::make_unique<bool[]>(boxes_.size());
  for (std::size_t i = 0; i < boxes_.size(); ++i) ticked[i] = boxes_[i]->isChecked();
  return TickedListCondition(keep_button()->isChecked(), label_, names_,
                             std::span<const bool>(ticked.get(), boxes_.size()));
}

void TickedNamesForm::ShowClickedRow() {
  ResetControls();
  std::string text;
  // With several rows selected the last one wins. With none, the text stays empty, which leaves
  // every box clear and selects remove.
  for (int i = 0; i < condition_list()->count(); ++i)
    if (condition_list()->item(i)->isSelected())
      text = condition_list()->item(i)->text().toStdString();
  const auto ticked = std::make_unique<bool[]>(boxes_.size());
  const bool keep = ParseTickedList(text, names_, std::span<bool>(ticked.get(), boxes_.size()));
  (keep ? keep_button() : remove_button())->setChecked(true);
  // Boxes are only ticked here, never cleared, because ResetControls has already cleared them all.
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    if (ticked[i]) boxes_[i]->setChecked(true);
  RefreshStatus();
}

void TickedNamesForm::ResetControls() { TickAll(false); }

QString ExplanationText(std::span<const char* const> lines) {
  QStringList joined;
  for (const char* line : lines) joined << QString::fromUtf8(line);
  return joined.join('\n');
}

}  // namespace kelto::editors
