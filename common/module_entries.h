#pragma once

#include "common/module_contract.h"

// Every entry of the module manifest declared with its signature, for the modules' entry files: a
// definition whose signature differs from the manifest's kind does not compile. (A misspelt name
// compiles but exports the wrong symbol; the module exports test catches it.)
#define KELTO_MODULE(id, folder, module, entry, kind, source) \
  KELTO_MODULE_ENTRY ::kelto::EntryType<::kelto::EntryKind::k##kind> entry;
#define KELTO_ANSWERS(id, base, cancel, null)
#define KELTO_OPENED_BY(id, message)
#include "common/module_manifest.def"
#undef KELTO_MODULE
#undef KELTO_ANSWERS
#undef KELTO_OPENED_BY
