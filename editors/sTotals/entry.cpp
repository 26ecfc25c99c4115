// sTotals: the sum-value filter editor module.
#include "editors/frame/editor_entry.h"
#include "editors/sTotals/summ_value_form.h"

KELTO_EDITOR_ENTRY void GetSummValueFrmClass(kelto::HostApplication* host) {
  kelto::editors::RunEditorModally<kelto::editors::TSummValueForm>(host);
}
