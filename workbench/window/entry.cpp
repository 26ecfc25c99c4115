// The module's one export: the launcher calls it with its application object and gets control back
// when the workbench window closes.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "common/host.h"
#include "workbench/window/main_window.h"

extern "C" __attribute__((visibility("default"))) void GetMainFormClass(
    kelto::HostApplication* host) {
  // No exception crosses the module's C entry: whatever escapes the window is shown, as the
  // standard error box would, and control goes back to the launcher.
  try {
    kelto::TKelto3DMianFrm window(host);
    window.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromUtf8(e.what()));
  }
}
