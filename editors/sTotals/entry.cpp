// sTotals: the sum-value filter editor module.
#include "common/module_entries.h"
#include "common/module_manifest.h"
#include "editors/frame/editor_entry.h"
#include "editors/sTotals/summ_value_form.h"

KELTO_MODULE_ENTRY void GetSummValueFrmClass(kelto::HostApplication* host) {
  kelto::editors::RunEditorModally<kelto::editors::TSummValueForm>(
      kelto::manifest::kSumTailEditor.module, host);
}
