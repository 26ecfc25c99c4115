#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "database/draw_history.h"
#include "statistics/bet_comparison.h"

class QComboBox;
class QLabel;
class QTabWidget;
class QTableWidget;

// "数据对比": the bet list beside the draws of the chosen window, indicator by indicator: how many
// bets and how many draws have each value, and their shares. When a counter of kept draws is given
// (the history validation), it also tells how many of the window's draws the current setup keeps,
// or why it cannot.
namespace kelto::charts {

class TCompareForm : public QDialog {
 public:
  TCompareForm(QWidget* parent, std::vector<std::string> bets,
               stats::KeptDrawsCounter counter = {});
  TCompareForm(QWidget* parent, std::vector<std::string> bets, DrawHistory history,
               stats::KeptDrawsCounter counter = {});  // tests: this history

  const stats::BetComparison& comparison() const { return comparison_; }
  QTableWidget* table(int tab) const { return tables_[static_cast<std::size_t>(tab)]; }
  QLabel* summary() const { return summary_; }
  QLabel* kept() const { return kept_; }

 private:
  void Build();
  void Recompute();

  std::vector<std::string> bets_;
  DrawHistory history_;
  stats::KeptDrawsCounter counter_;
  stats::BetComparison comparison_;
  QComboBox* window_choice_ = nullptr;
  QLabel* summary_ = nullptr;
  QLabel* kept_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  std::vector<QTableWidget*> tables_;
};

}  // namespace kelto::charts
