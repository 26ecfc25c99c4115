#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string_view>

#include "workbench/host/condition_fields.h"
#include "workbench/selection/filter_panel.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The filter panel on screen: four tabs with the thirty-two rows in six groups, each group's "全选"
// and "容错" boxes, and the total tolerance controls under the tabs. Clicks go to the FilterPanel
// model (which carries the rules by which the boxes enable one another); Render draws the model.
namespace kelto {

class FilterTabs : public QWidget {
 public:
  struct Callbacks {
    std::function<void()> changed;
    std::function<void(int row)> settings;            // a row's "设置" button
    std::function<void(std::string_view page)> help;  // a group-A caption was clicked
  };
  FilterTabs(FilterPanel& panel, const ConditionFields& fields, Callbacks callbacks,
             QWidget* parent = nullptr);

  void Render();

  struct RowWidgets {
    QCheckBox* enable = nullptr;
    QComboBox* from = nullptr;  // range rows
    QComboBox* to = nullptr;
    QPushButton* caption = nullptr;       // range rows: the caption doubles as a help link
    std::array<QCheckBox*, 10> digits{};  // kill rows
    QPlainTextEdit* text = nullptr;       // condition rows
    QPushButton* settings = nullptr;
    QCheckBox* tolerance = nullptr;
  };
  const RowWidgets& row(int index) const { return rows_[index]; }
  QCheckBox* select_all(RowGroup g) const { return select_all_[static_cast<int>(g)]; }
  QCheckBox* group_tolerance(RowGroup g) const { return group_tolerance_[static_cast<int>(g)]; }
  QCheckBox* total_switch() const { return total_; }
  QComboBox* total_from() const { return total_from_; }
  QComboBox* total_to() const { return total_to_; }
  QTabWidget* tabs() const { return tabs_; }

 private:
  QWidget* BuildGroup(RowGroup group, const QString& title);
  void BuildRangeRow(int index, QGridLayout* grid, int line);
  void BuildConditionRow(int index, QGridLayout* grid, int line);
  void BuildKillRow(int index, QGridLayout* grid, int line);
  QWidget* BuildTotalTolerance();
  void Changed() { callbacks_.changed(); }

  FilterPanel& panel_;
  const ConditionFields& fields_;
  Callbacks callbacks_;
  QTabWidget* tabs_ = nullptr;
  std::array<RowWidgets, kRowCount> rows_{};
  std::array<QCheckBox*, kGroupCount> select_all_{};
  std::array<QCheckBox*, kGroupCount> group_tolerance_{};
  QCheckBox* total_ = nullptr;
  QComboBox* total_from_ = nullptr;
  QComboBox* total_to_ = nullptr;
};

}  // namespace kelto
