// Starter: the program the user runs.
#include <QApplication>

#include "common/messages.h"
#include "launcher/start_window.h"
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
  kelto::Tfapply window;
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  CancelHandler handler(&window);
  app.installEventFilter(&handler);
  window.show();
  return app.exec();
}
