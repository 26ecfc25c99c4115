#pragma once

#include <array>

#include "editors/frame/editor_frame.h"
#include "editors/sLinkage/relation_condition_text.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace kelto::editors {

// TfConjunction: the relation editor. A number that meets the ticked reference rows (on the
// previous draw or on itself) is kept or removed by the ticked filter rows; other numbers are left
// alone.
class TfConjunction : public EditorFrame {
 public:
  struct ConditionRow {
    QCheckBox* tick = nullptr;
    QRadioButton* previous = nullptr;  // reference rows only
    QRadioButton* current = nullptr;   // reference rows only
    QComboBox* item = nullptr;
    QLabel* equals = nullptr;
    QComboBox* value = nullptr;
  };

  explicit TfConjunction(QWidget* parent = nullptr);

  const ConditionRow& reference_row(int i) const { return references_[i]; }
  const ConditionRow& filter_row(int i) const { return filters_[i]; }

  // The relation file: "关联过滤", then one condition per line.
  void SaveFile() override;
  void LoadFile() override;

 protected:
  std::optional<std::string> BuildCondition() override;
  void ShowClickedRow() override;

 private:
  ConditionRow MakeRow(QWidget* parent, bool reference, int index);
  void SetRowTicked(const ConditionRow& row, bool ticked);
  void ShowPiece(const ConditionRow& row, const RelationPiece& piece);

  std::array<ConditionRow, kRelationRows> references_;
  std::array<ConditionRow, kRelationRows> filters_;
};

// Replaces `value`'s list with the values of the item `item` shows, the first one chosen.
void FillValueList(QComboBox* item, QComboBox* value);

}  // namespace kelto::editors
