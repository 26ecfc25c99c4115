#pragma once

#include <QWidget>
#include <functional>

#include "common/prompter.h"
#include "workbench/selection/number_selection.h"

class QPushButton;
class QTableWidget;

// The result panel ("投注结果输出"): the two-column bet grid "序号" / "投注结果" and the three
// conversion buttons under it. The grid shows the model's bet list; an empty list is one empty row.
namespace kelto {

class BetGrid : public QWidget {
 public:
  BetGrid(NumberSelection& selection, Prompter& prompter, std::function<void()> changed,
          QWidget* parent = nullptr);

  void Render();
  QTableWidget* table() const { return table_; }
  QPushButton* to_group_six() const { return to_six_; }
  QPushButton* to_group_three() const { return to_three_; }
  QPushButton* toggle() const { return toggle_; }

 private:
  NumberSelection& selection_;
  Prompter& prompter_;
  std::function<void()> changed_;
  // What the grid shows now: it is refilled only when the list or its row labels changed.
  BetList shown_;
  bool filled_ = false;
  QTableWidget* table_ = nullptr;
  QPushButton* to_six_ = nullptr;
  QPushButton* to_three_ = nullptr;
  QPushButton* toggle_ = nullptr;
};

}  // namespace kelto
