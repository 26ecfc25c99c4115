#pragma once

#include <QDialog>
#include <vector>

#include "database/draw_history.h"
#include "statistics/draw_statistics.h"

class QComboBox;
class QLabel;
class QTabWidget;
class QTableWidget;

// "历史数据统计": a table per indicator and characteristic over the chosen window (occurrences,
// share, current and largest omission), each sortable by any column, copied as text in the order
// shown.
namespace kelto::charts {

class TStatisticsForm : public QDialog {
 public:
  explicit TStatisticsForm(QWidget* parent);
  TStatisticsForm(QWidget* parent, DrawHistory history);  // tests: this history, not the database's

  const stats::DrawStatistics& statistics() const { return stats_; }
  QTableWidget* table(int tab) const { return tables_[static_cast<std::size_t>(tab)]; }
  QTabWidget* tabs() const { return tabs_; }
  // The current tab's table as text lines, in the order it is sorted now; also what "复制" copies.
  std::vector<std::string> CurrentTableLines() const;

 private:
  void Build();
  void Recompute();

  DrawHistory history_;
  stats::DrawStatistics stats_;
  QComboBox* window_choice_ = nullptr;
  QLabel* summary_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  std::vector<QTableWidget*> tables_;
};

}  // namespace kelto::charts
