// The module's one export: the launcher calls it with its application object and gets control back
// when the workbench window closes.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "common/host.h"
#include "ui/deferred_wait_dialog.h"
#include "workbench/update/shipped_draws.h"
#include "workbench/window/main_window.h"

extern "C" __attribute__((visibility("default"))) void GetMainFormClass(
    kelto::HostApplication* host) {
  // No exception crosses the module's C entry: whatever escapes the window is shown, as the
  // standard error box would, and control goes back to the launcher.
  try {
    {
      // The first start of a new installation opens on the draw history shipped with it.
      kelto::ui::DeferredWaitDialog dialog(kelto::ui::WaitModule::kUpdate, nullptr);
      const kelto::ImportSummary shipped = kelto::ImportShippedDrawsIfEmpty(&dialog);
      if (!shipped.ok) {
        QMessageBox::warning(nullptr, QApplication::applicationName(),
                             QString::fromStdString(shipped.error));
      }
    }
    kelto::TKelto3DMianFrm window(host);
    window.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromUtf8(e.what()));
  }
}
