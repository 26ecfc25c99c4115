// sComboSieve: the group-selection filter editor module.
#include "common/module_entries.h"
#include "common/module_manifest.h"
#include "editors/frame/editor_entry.h"
#include "editors/sComboSieve/group_filter_form.h"

// Exported entry point: runs a TGroupFilter modally under the group editor's module name, passing
// the calling host on.
KELTO_MODULE_ENTRY void GetGroupFrmClass(kelto::HostApplication* host) {
  kelto::editors::RunEditorModally<kelto::editors::TGroupFilter>(
      kelto::manifest::kGroupEditor.module, host);
}
