#pragma once

#include "common/wait_dialog.h"
#include "ui/wait_dialog_module.h"

class QWidget;

namespace kelto::ui {

// A progress dialog module opened only when the run calls SetTotal, for runs that may stop before
// they have anything to show; Finish closes it. Without the module the calls go nowhere.
class DeferredWaitDialog : public WaitDialog {
 public:
  DeferredWaitDialog(WaitModule which, QWidget* parent) : which_(which), parent_(parent) {}
  ~DeferredWaitDialog() override { Finish(); }
  DeferredWaitDialog(const DeferredWaitDialog&) = delete;
  DeferredWaitDialog& operator=(const DeferredWaitDialog&) = delete;

  void SetTotal(int total) override;
  void StepBy(int n) override;
  void Finish() override;

 private:
  WaitModule which_;
  QWidget* parent_;
  WaitDialog* dialog_ = nullptr;  // the module's dialog, which deletes itself on Finish
};

}  // namespace kelto::ui
