// sLinkage: the relation filter editor module.
#include <type_traits>

#include "editors/frame/editor_entry.h"
#include "editors/sLinkage/conjunction_form.h"

KELTO_MODULE_ENTRY std::int32_t GetRelationShip(kelto::HostApplication* host) {
  return kelto::editors::RunEditorModally<kelto::editors::TfConjunction>("sLinkage", host);
}
static_assert(std::is_same_v<decltype(GetRelationShip), kelto::ModalResultEntry>);
