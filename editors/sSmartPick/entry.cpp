// sSmartPick: the intelligent filter editor module.
#include "editors/frame/editor_entry.h"
#include "editors/sSmartPick/intelligence_form.h"

KELTO_EDITOR_ENTRY void GetIntelligenceFrmClass(kelto::HostApplication* host) {
  kelto::editors::RunEditorModally<kelto::editors::TIntelligence>(host);
}
