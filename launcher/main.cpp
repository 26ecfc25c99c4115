// Starter: the program the user runs.
#include <QApplication>

#include "common/messages.h"
#include "common/module_contract.h"
#include "launcher/start_window.h"
#include "ui/message_box_prompter.h"
#include "ui/screen_fit.h"
#include "ui/translations.h"

namespace {

// Closes the start window when the workbench posts "Cancel", whatever object it was addressed to.
class CancelHandler : public QObject {
 public:
  explicit CancelHandler(QWidget* window)
      : window_(window), cancel_(kelto::messages::Register("Cancel")) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (kelto::messages::IdOf(event) == cancel_) {
      // The start window is hidden while the workbench runs; closing it ends the program.
      window_->close();
      QCoreApplication::quit();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  int cancel_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8("Kelto排列三Zerran"));
  kelto::InstallChineseTranslations(&app);
  // An error inside a module's entry is shown in a message box naming the module; the workbench
  // shows it through its own window while that is up.
  kelto::ui::MessageBoxPrompter entry_errors;
  kelto::SetEntryFailureReporter(kelto::EntryFailuresTo(entry_errors));
  kelto::Tfapply window;
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  CancelHandler handler(&window);
  app.installEventFilter(&handler);
  kelto::ui::FitToScreen(&window);
  window.show();
  const int result = app.exec();
  kelto::SetEntryFailureReporter({});
  return result;
}
