// sComboSieve: the group-selection filter editor module.
#include "editors/frame/editor_entry.h"
#include "editors/sComboSieve/group_filter_form.h"

KELTO_EDITOR_ENTRY void GetGroupFrmClass(kelto::HostApplication* host) {
  kelto::editors::RunEditorModally<kelto::editors::TGroupFilter>(host);
}
