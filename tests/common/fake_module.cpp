// A plug-in built only for the loader's tests.
#include "common/module_contract.h"
KELTO_MODULE_ENTRY int GetFakeFrmClass(int x) { return x * 2; }
