#pragma once

#include <QDialog>
#include <memory>

#include "common/file_dialogs.h"
#include "common/prompter.h"
#include "database/draw_history.h"
#include "statistics/draw_statistics.h"

class QComboBox;
class QLabel;
class QSplitter;
class QStatusBar;
class QTableView;

// "图表统计": the trend grid of the chosen window of draws with its summary rows, and the charts
// beside it. The history is read once when the window opens; choosing another window only
// recomputes the figures.
namespace kelto::charts {

class TrendCharts;
class TrendGridModel;

class TTrendChartForm : public QDialog {
 public:
  explicit TTrendChartForm(QWidget* parent);
  // Shows `history` instead of the draw database's; `files` and `prompter` (when given) stand in
  // for the file dialog and the message boxes (tests).
  TTrendChartForm(QWidget* parent, DrawHistory history, FileDialogs* files = nullptr,
                  Prompter* prompter = nullptr);
  ~TTrendChartForm() override;

  const stats::DrawStatistics& statistics() const { return stats_; }
  // Saves what the window shows below its top bar, the grid and the charts, as a PNG picture and
  // says so in the status line; false (after telling the user) when it fails.
  bool SaveChart(const QString& path);

 private:
  void Build();
  void Recompute();
  void AskAndSave();

  std::unique_ptr<FileDialogs> own_files_;
  FileDialogs& files_;
  std::unique_ptr<Prompter> own_prompter_;
  Prompter& prompter_;
  DrawHistory history_;
  stats::DrawStatistics stats_;
  QComboBox* window_choice_ = nullptr;
  QLabel* summary_ = nullptr;
  QTableView* grid_ = nullptr;
  TrendGridModel* grid_model_ = nullptr;
  TrendCharts* charts_ = nullptr;
  QSplitter* body_ = nullptr;
  QStatusBar* status_ = nullptr;
};

}  // namespace kelto::charts
