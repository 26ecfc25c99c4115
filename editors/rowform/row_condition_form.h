#pragma once

#include <string>
#include <vector>

#include "editors/frame/editor_frame.h"
#include "editors/rows/row_builder.h"

class QComboBox;
class QLineEdit;
class QStackedWidget;

namespace kelto::editors {

// The condition editor of a plain row, built from the row's builder description: a chooser when
// the row writes lines of several heads, the values as tick boxes, digit rows or a text field, the
// count or digit bounds a row adds, the keep/remove choice, and a field for a typed line. A typed
// line is used in place of the controls and is checked like every built line.
class TRowConditionForm : public EditorFrame {
 public:
  // `builder` must outlive the form. `max_count` caps the count of 历史开奖 (the drawn issues).
  explicit TRowConditionForm(const RowBuilder& builder, QWidget* parent = nullptr,
                             int max_count = 0);

  const RowBuilder& builder() const { return builder_; }
  QComboBox* chooser() const { return chooser_; }
  QLineEdit* typed_line() const { return typed_; }

  // The controls as a line's content, and back.
  RowInput Input() const;
  void ShowInput(const RowInput& input);

 protected:
  std::optional<std::string> BuildCondition() override;
  void ShowClickedRow() override;
  void ResetControls() override;

 private:
  struct Page {
    std::vector<QCheckBox*> ticks;                // kTicks
    std::vector<std::vector<QCheckBox*>> digits;  // kDigitSets: [set][digit]
    QLineEdit* text = nullptr;                    // kNumbers, kWildcards
  };
  QWidget* BuildPage(const BuilderChoice& choice, Page& page);
  QWidget* BuildExtra();
  void Refuse(const std::string& why);

  const RowBuilder& builder_;
  int max_count_;
  QComboBox* chooser_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  std::vector<Page> page_controls_;
  QSpinBox* count_ = nullptr;
  QSpinBox* lower_count_ = nullptr;
  QSpinBox* upper_count_ = nullptr;
  QLineEdit* typed_ = nullptr;
};

// The editor info of a row: its key as caption, its help page, and from the row registry its
// editor's message family and its line test.
EditorInfo RowEditorInfo(const RowBuilder& builder);

}  // namespace kelto::editors
