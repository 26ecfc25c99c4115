// A module that loads but exports none of the entries the workbench looks for.
#include "common/module_contract.h"
KELTO_MODULE_ENTRY int NotAnEditorEntry() { return 0; }
