// sLinkage: the relation filter editor module.
#include "editors/frame/editor_entry.h"
#include "editors/sLinkage/conjunction_form.h"

KELTO_EDITOR_ENTRY std::int32_t GetRelationShip(kelto::HostApplication* host) {
  return kelto::editors::RunEditorModally<kelto::editors::TfConjunction>(host);
}
