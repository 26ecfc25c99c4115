// sLinkage: the relation filter editor module.
#include "common/module_entries.h"
#include "common/module_manifest.h"
#include "editors/frame/editor_entry.h"
#include "editors/sLinkage/conjunction_form.h"

// Opens the relation editor modally for the host and hands back, as a 32-bit integer, whatever
// RunEditorModally returns for it.
KELTO_MODULE_ENTRY std::int32_t GetRelationShip(kelto::HostApplication* host) {
  return kelto::editors::RunEditorModally<kelto::editors::TfConjunction>(
      kelto::manifest::kRelationEditor.module, host);
}
