#pragma once

// The progress dialog a long run drives: SetTotal once with the number of items, StepBy(1) after
// each item, Finish once at the end. Runs take a `WaitDialog*` that may be null: without a dialog
// the run goes on silently. The GUI implements it with a Qt progress dialog (the sBusy* modules);
// tests record the calls.
namespace kelto {

class WaitDialog {
 public:
  virtual ~WaitDialog() = default;
  virtual void SetTotal(int total) = 0;
  virtual void StepBy(int n) = 0;
  virtual void Finish() = 0;
};

}  // namespace kelto
