// sSmartPick: the intelligent filter editor module.
#include "common/module_entries.h"
#include "common/module_manifest.h"
#include "editors/frame/editor_entry.h"
#include "editors/sSmartPick/intelligence_form.h"

// Shows the intelligent-filter editor modally for the host; unlike the relation entry, it returns
// nothing.
KELTO_MODULE_ENTRY void GetIntelligenceFrmClass(kelto::HostApplication* host) {
  kelto::editors::RunEditorModally<kelto::editors::TIntelligence>(
      kelto::manifest::kIntelligentEditor.module, host);
}
