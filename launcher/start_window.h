#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "common/prompter.h"

class QAbstractButton;
class QLabel;

namespace kelto {

struct HostApplication;

// Tfapply: the start window. "Start" checks the versions, may run the updater, and otherwise hands
// the program to the workbench module; "exit" ends the program.
class Tfapply : public QDialog {
 public:
  explicit Tfapply(QWidget* parent = nullptr);
  ~Tfapply() override;

  // Tests answer the message boxes with a script.
  void SetPrompterForTesting(Prompter* prompter) { prompter_ = prompter; }

  QAbstractButton* start_button() const { return start_; }
  QAbstractButton* exit_button() const { return exit_; }
  QLabel* status_label() const { return status_; }

  // The start button's work, callable directly.
  void Start();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void StartWorkbench();
  void RunUpdater();

  QAbstractButton* start_;
  QAbstractButton* exit_;
  QLabel* status_;
  std::unique_ptr<Prompter> own_prompter_;
  Prompter* prompter_;
};

}  // namespace kelto
