// The module's one export: the launcher calls it with its application object and gets control back
// when the workbench window closes.
#include <QApplication>
#include <QMessageBox>

#include "common/host.h"
#include "common/module_entries.h"
#include "common/module_manifest.h"
#include "ui/deferred_wait_dialog.h"
#include "ui/message_box_prompter.h"
#include "workbench/update/shipped_draws.h"
#include "workbench/window/main_window.h"

KELTO_MODULE_ENTRY void GetMainFormClass(kelto::HostApplication* host) {
  // Whatever escapes the window goes to the launcher's error box, and control goes back to it.
  kelto::GuardEntry(kelto::manifest::kWorkbench.module, [host] {
    {
      // The first start of a new installation opens on the draw history shipped with it.
      kelto::ui::DeferredWaitDialog dialog(kelto::ui::WaitModule::kUpdate, nullptr);
      const kelto::ImportSummary shipped = kelto::ImportShippedDrawsIfEmpty(&dialog);
      if (!shipped.ok) {
        kelto::ui::MessageBoxPrompter().Tell(shipped.error, kelto::kApplicationTitle,
                                             kelto::PromptIcon::kWarning);
      }
    }
    kelto::TKelto3DMianFrm window(host);
    window.exec();
  });
}
