#pragma once

#include <string>
#include <vector>

#include "editors/frame/editor_frame.h"

class QLineEdit;
class QListWidget;

namespace kelto::editors {

// TGroupFilter: the group-selection editor. The user imports a list of numbers (a bet-scheme
// file) and turns all of them, or the selected ones, into a condition of the 直选过滤 row that
// keeps or removes the bets whose sorted digits equal one of the numbers, e.g. K|组6:123,456.
class TGroupFilter : public EditorFrame {
 public:
  explicit TGroupFilter(QWidget* parent = nullptr);

  QListWidget* number_list() const { return numbers_; }
  // The type label of the conditions: "组6", or "组3" when the hidden field holds "Group3".
  std::string TypeLabel() const;
  QLineEdit* type_field() const { return type_field_; }

  void Import();
  void Export();
  void DeleteNumbers();
  void ClearNumbers();
  // 更改=>: from the selected numbers; the status line is left as it is.
  void Modify() override;

 protected:
  std::optional<std::string> BuildCondition() override;
  void ShowClickedRow() override;

 private:
  std::optional<std::string> Condition(const std::vector<std::string>& numbers);
  std::vector<std::string> Numbers(bool selected_only) const;

  QListWidget* numbers_ = nullptr;
  QLineEdit* type_field_ = nullptr;
};

}  // namespace kelto::editors
