// sComboSieve: the group-selection filter editor module.
#include <type_traits>

#include "editors/frame/editor_entry.h"
#include "editors/sComboSieve/group_filter_form.h"

KELTO_MODULE_ENTRY void GetGroupFrmClass(kelto::HostApplication* host) {
  kelto::editors::RunEditorModally<kelto::editors::TGroupFilter>("sComboSieve", host);
}
static_assert(std::is_same_v<decltype(GetGroupFrmClass), kelto::ApplicationEntry>);
