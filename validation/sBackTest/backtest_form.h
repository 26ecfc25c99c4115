#pragma once

#include <QDialog>
#include <filesystem>
#include <string>

#include "common/file_dialogs.h"
#include "common/prompter.h"
#include "validation/backtest/backtest_session.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The 收益回测 window: what the workbench's setup would have cost and paid on each of the last N
// draws before its issue, as a balance curve, a per-draw table and each row's record. It runs when
// first shown and on every press of the run button; 取消 stops a run and keeps what it computed.
namespace kelto::backtest {

class BalanceChart;

class BacktestForm : public QDialog {
 public:
  BacktestForm(std::filesystem::path program_folder, std::filesystem::path database,
               std::string issue, Prompter& prompter, FileDialogs& files,
               QWidget* parent = nullptr);

  void RunBacktest();
  void Cancel();
  void ExportCsv();
  void SaveChart();
  void OpenHelp();

  const Result& result() const { return result_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void ShowResult();

  BacktestSession session_;
  Prompter& prompter_;
  FileDialogs& files_;
  Result result_;
  bool has_result_ = false;
  bool running_ = false;
  bool cancel_requested_ = false;
  int close_with_ = -1;  // a close asked for while running: the result to close with after it
  bool shown_once_ = false;

  QSpinBox* count_;
  QSpinBox* multiple_;
  QSpinBox* direct_;
  QSpinBox* group_three_;
  QSpinBox* group_six_;
  QPushButton* run_;
  QPushButton* cancel_;
  QPushButton* export_;
  QPushButton* save_chart_;
  QProgressBar* progress_;
  QLabel* summary_;
  BalanceChart* chart_;
  QTableWidget* draws_;
  QTableWidget* rows_;
};

}  // namespace kelto::backtest
