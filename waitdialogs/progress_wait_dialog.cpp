/*
 * Shows a window-modal progress dialog for a long run on the user-interface thread and hands it
 * back as a WaitDialog. The caller calls SetTotal, then StepBy for each unit of work, then Finish.
 * Finish closes the dialog and deletes the object, so the pointer must not be used afterwards.
 */
#include "waitdialogs/progress_wait_dialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

namespace kelto {
namespace {

class ProgressWaitDialog : public WaitDialog {
 public:
  ProgressWaitDialog(QWidget* parent, const QString& caption, const QString& label)
      : dialog_(new QProgressDialog(label, QString(), 0, 0, parent)) {
    dialog_->setWindowTitle(caption);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumWidth(360);
    dialog_->show();
    // Lets the dialog paint before the run takes over the thread.
    QCoreApplication::processEvents();
    clock_.start();
  }

  void SetTotal(int total) override {
    total_ = total > 0 ? total : 0;
    // With a total of 0 the range becomes 0..1 at value 0, so the bar stays determinate and empty
    // rather than busy.
    dialog_->setRange(0, total_ > 0 ? total_ : 1);
    dialog_->setValue(0);
    Repaint(true);
  }

  void StepBy(int n) override {
    done_ += n;
    // Repainting on every step of a thousand-bet run would cost more than the run; 30 times a
    // second is smooth enough.
    Repaint(clock_.elapsed() >= 33 || done_ >= total_);
  }

  void Finish() override {
    dialog_->close();
    dialog_->deleteLater();
    delete this;
  }

 private:
  void Repaint(bool now) {
    if (!now) return;
    // Clamps an overshoot: with a total of 100 and 105 steps done, the bar shows 100.
    dialog_->setValue(total_ > 0 ? (done_ < total_ ? done_ : total_) : 0);
    QCoreApplication::processEvents();
    clock_.restart();
  }

  QProgressDialog* dialog_;
  QElapsedTimer clock_;
  int total_ = 0;
  int done_ = 0;
};

}  // namespace

WaitDialog* CreateProgressWaitDialog(QWidget* parent, const QString& caption,
                                     const QString& label) {
  return new ProgressWaitDialog(parent, caption, label);
}

}  // namespace kelto
