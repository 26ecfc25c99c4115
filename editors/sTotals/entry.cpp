// sTotals: the sum-value filter editor module.
#include <type_traits>

#include "editors/frame/editor_entry.h"
#include "editors/sTotals/summ_value_form.h"

KELTO_MODULE_ENTRY void GetSummValueFrmClass(kelto::HostApplication* host) {
  kelto::editors::RunEditorModally<kelto::editors::TSummValueForm>("sTotals", host);
}
static_assert(std::is_same_v<decltype(GetSummValueFrmClass), kelto::ApplicationEntry>);
