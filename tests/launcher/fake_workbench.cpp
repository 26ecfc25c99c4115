// A workbench module built only for the launcher's tests: it does what the real one does when its
// window closes, posting "Cancel".
#include "common/host.h"
#include "common/messages.h"
#include "common/module_contract.h"

KELTO_MODULE_ENTRY void GetMainFormClass(kelto::HostApplication* host) {
#ifndef KELTO_FAKE_WORKBENCH_FAILS
  if (host && host->application)
    kelto::messages::Post(nullptr, kelto::messages::Register("Cancel"));
#else
  // Built as the failing workbench: its entry returns without a window having closed, as one whose
  // window could not be made does after its error was shown.
  (void)host;
#endif
}
