#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "common/prompter.h"
#include "workbench/selection/number_selection.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The selection panel ("投注号码选择": issue, draw time, the three digit pickers) and the bet-type
// panel
// ("投注类型选择", "投资统计") beside it. Clicks go to the NumberSelection model; `changed` then
// lets the window redraw everything from the models.
namespace kelto {

class SelectionPanel : public QWidget {
 public:
  struct Callbacks {
    std::function<void()> changed;       // after any model operation
    std::function<void()> issue_chosen;  // the user picked another issue
    std::function<void()> generate;      // "投注"
  };
  SelectionPanel(NumberSelection& selection, Callbacks callbacks, QWidget* parent = nullptr);

  void Render();
  void ShowDrawTime(const QString& text);

  // For the window's tests and keyboard users.
  QPushButton* digit_button(Position p, int digit) const { return digits_[Index(p)][digit]; }
  QComboBox* quick_select(Position p) const { return quick_[Index(p)]; }
  QLineEdit* selection_field(Position p) const { return fields_[Index(p)]; }
  QComboBox* issue_box() const { return issue_; }
  QLabel* draw_time() const { return draw_time_; }
  QRadioButton* direct_radio() const { return direct_; }
  QRadioButton* group_radio() const { return group_; }
  QComboBox* group_type() const { return group_type_; }
  QLineEdit* bet_type_field() const { return bet_type_; }
  QLineEdit* count_field() const { return count_; }
  QLineEdit* amount_field() const { return amount_; }
  QPushButton* generate_button() const { return generate_; }
  QToolButton* select_all_button() const { return select_all_; }
  QToolButton* invert_button() const { return invert_; }

 private:
  static int Index(Position p) { return static_cast<int>(p); }
  QWidget* BuildPickers();
  QWidget* BuildTypePanel();
  void Changed() { callbacks_.changed(); }

  NumberSelection& selection_;
  Callbacks callbacks_;
  QComboBox* issue_ = nullptr;
  QLabel* draw_time_ = nullptr;
  std::array<std::array<QPushButton*, 10>, 3> digits_{};
  std::array<QComboBox*, 3> quick_{};
  std::array<QLineEdit*, 3> fields_{};
  QToolButton* select_all_ = nullptr;
  QToolButton* invert_ = nullptr;
  QRadioButton* direct_ = nullptr;
  QRadioButton* group_ = nullptr;
  QComboBox* group_type_ = nullptr;
  QLineEdit* bet_type_ = nullptr;
  QLineEdit* count_ = nullptr;
  QLineEdit* amount_ = nullptr;
  QPushButton* generate_ = nullptr;
};

}  // namespace kelto
