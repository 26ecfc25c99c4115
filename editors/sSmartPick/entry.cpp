// sSmartPick: the intelligent filter editor module.
#include <type_traits>

#include "editors/frame/editor_entry.h"
#include "editors/sSmartPick/intelligence_form.h"

KELTO_MODULE_ENTRY void GetIntelligenceFrmClass(kelto::HostApplication* host) {
  kelto::editors::RunEditorModally<kelto::editors::TIntelligence>("sSmartPick", host);
}
static_assert(std::is_same_v<decltype(GetIntelligenceFrmClass), kelto::ApplicationEntry>);
