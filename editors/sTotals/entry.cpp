// sTotals: the sum-tail (合值) filter editor module.
#include "common/module_entries.h"
#include "common/module_manifest.h"
#include "editors/frame/editor_entry.h"
#include "editors/sTotals/sum_tail_form.h"

// Shows TSumTailForm modally under the sum-tail editor's module name; nothing is returned to the
// host.
KELTO_MODULE_ENTRY void GetSummValueFrmClass(kelto::HostApplication* host) {
  kelto::editors::RunEditorModally<kelto::editors::TSumTailForm>(
      kelto::manifest::kSumTailEditor.module, host);
}
