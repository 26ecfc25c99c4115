#pragma once

#include <cstddef>

#include <QDialog>
#include <QString>
#include <memory>

#include "common/file_dialogs.h"
#include "common/prompter.h"
#include "workbench/tools/stake_plan.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QSpinBox;
class QStatusBar;
class QTableWidget;

// "倍投计算器": the inputs of a stake plan, the plan issue by issue, the reason when it stops
// early, and the plan exported as text.
namespace kelto::tools {

class TStakeCalcForm : public QDialog {
 public:
  // `files` and `prompter` (when given) stand in for the file dialog and the message boxes
  // (tests); `listed_bets`: how many bets the host's list holds (0: none), the usual start.
  explicit TStakeCalcForm(QWidget* parent, FileDialogs* files = nullptr,
                          Prompter* prompter = nullptr, std::size_t listed_bets = 0);
  ~TStakeCalcForm() override;

  StakeInput Input() const;
  const StakePlan& plan() const { return plan_; }
  // Computes the plan from the inputs and shows it.
  void Calculate();
  // Writes the plan as a text file (GBK, CR LF) and says so in the status line; false, after
  // telling the user, when it fails.
  bool ExportPlan(const QString& path);

 private:
  void Build();
  QSpinBox* NewSpin(const char* name, int low, int high, int value);
  void AskAndExport();

  std::unique_ptr<FileDialogs> own_files_;
  FileDialogs& files_;
  std::unique_ptr<Prompter> own_prompter_;
  Prompter& prompter_;
  std::size_t listed_bets_ = 0;
  QSpinBox* bets_ = nullptr;
  QSpinBox* price_ = nullptr;
  QComboBox* bet_type_ = nullptr;
  QSpinBox* prize_ = nullptr;
  QSpinBox* issues_ = nullptr;
  QButtonGroup* target_ = nullptr;
  QSpinBox* rate_ = nullptr;
  QSpinBox* profit_ = nullptr;
  QSpinBox* max_multiple_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* message_ = nullptr;
  QStatusBar* status_ = nullptr;
  StakePlan plan_;
};

}  // namespace kelto::tools
