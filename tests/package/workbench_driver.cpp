// Preloaded (LD_PRELOAD) into the installed launcher, this plays the user: it presses the start
// button, waits for the workbench, saves the setup through "保存设置" with the offered file name,
// and closes the window. Every step and any message box go to the file $KELTO_DRIVER_LOG, which
// the package check reads. After four minutes without finishing, the program ends with code 3.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

namespace {

enum class Step { kStart, kWorkbench, kSaving, kSaved, kClosed };

Step g_step = Step::kStart;

void Log(const QString& line) {
  QFile file(qEnvironmentVariable("KELTO_DRIVER_LOG"));
  if (!file.open(QIODevice::Append | QIODevice::Text)) return;
  file.write(line.toUtf8() + '\n');
}

// The workbench window is the one with the "保存设置" command.
QAction* SaveSetupAction(const QWidget* w) {
  for (QAction* action : w->findChildren<QAction*>())
    if (action->text() == QStringLiteral("保存设置")) return action;
  return nullptr;
}

// Answers the dialog on top, if any; true while one is open.
bool AnswerDialogs() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      Log("message: " + box->text());
      box->done(QMessageBox::Ok);
      return true;
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
      if (g_step == Step::kSaving) {
        Log("save: " + dialog->directory().absolutePath() + " " + dialog->selectedFiles().value(0));
        g_step = Step::kSaved;
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
      }
      return true;
    }
  }
  return false;
}

void Poll() {
  if (AnswerDialogs()) return;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    if (QAction* save = SaveSetupAction(w)) {
      if (g_step == Step::kWorkbench) {
        Log("workbench: " + w->windowTitle());
        g_step = Step::kSaving;
        QMetaObject::invokeMethod(save, "trigger", Qt::QueuedConnection);
      } else if (g_step == Step::kSaved) {
        Log("closing");
        g_step = Step::kClosed;
        QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection);
      }
      return;
    }
    if (g_step == Step::kStart && qobject_cast<QDialog*>(w)) {
      for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
        if (button->text() != QStringLiteral("开 始")) continue;
        Log("start");
        g_step = Step::kWorkbench;
        QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
        return;
      }
    }
  }
}

void Install() {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, timer, &Poll);
  timer->start(200);
  QTimer::singleShot(240000, qApp, [] {
    Log("timeout");
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible())
        Log(QString("open: ") + w->metaObject()->className() + " " + w->windowTitle());
    QCoreApplication::exit(3);
  });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
