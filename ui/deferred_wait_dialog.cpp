/*
 * Loads the wait module at the first SetTotal. StepBy calls made before that are dropped, and
 * Finish forgets the dialog, so a later SetTotal opens a fresh one.
 */
#include "ui/deferred_wait_dialog.h"

namespace kelto::ui {

void DeferredWaitDialog::SetTotal(int total) {
  if (!dialog_) dialog_ = OpenWaitDialog(which_, parent_);
  if (dialog_) dialog_->SetTotal(total);
}

void DeferredWaitDialog::StepBy(int n) {
  if (dialog_) dialog_->StepBy(n);
}

void DeferredWaitDialog::Finish() {
  if (dialog_) dialog_->Finish();
  dialog_ = nullptr;
}

}  // namespace kelto::ui
