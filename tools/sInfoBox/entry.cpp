// sInfoBox: the about box ("关于...").
#include "common/module_entries.h"
#include "common/module_manifest.h"
#include "tools/sInfoBox/about_form.h"
#include "ui/modal_form.h"

// Shows the about form modally over the host's window, and reports any error under the about box's
// module name.
KELTO_MODULE_ENTRY void GetAboutFrmClass(kelto::HostApplication* host) {
  kelto::ui::RunFormModally<kelto::tools::TAboutForm>(kelto::manifest::kAboutBox.module, host);
}
