#pragma once

#include <QDialog>
#include <filesystem>
#include <string>

#include "common/file_dialogs.h"
#include "common/prompter.h"
#include "validation/core/checkout_session.h"

class QSpinBox;
class QPushButton;

// TfCheckout, the history validation window: how the filters of the workbench's setup would have
// fared on the last N draws before its issue. It runs when it is first shown, whenever it becomes
// active again and on every press of the run button, shows the report and saves a copy on request;
// the report file goes when it closes.
namespace kelto::validation {

class ReportPanel;

class TfCheckout : public QDialog {
 public:
  TfCheckout(std::filesystem::path program_folder, std::filesystem::path database,
             std::string issue, Prompter& prompter, FileDialogs& files, QWidget* parent = nullptr);
  ~TfCheckout() override;

  void RunValidation();
  void SaveReport();
  void OpenHelp();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void RunOnce();

  CheckoutSession session_;
  Prompter& prompter_;
  FileDialogs& files_;
  QSpinBox* count_;
  QPushButton* run_;
  QPushButton* save_;
  ReportPanel* panel_;
  bool shown_once_ = false;
  bool first_run_pending_ = false;
  bool running_ = false;
  bool skip_next_activation_ = false;
  bool closed_ = false;
};

}  // namespace kelto::validation
