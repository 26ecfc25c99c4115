#include "ui/wait_dialog_module.h"

#include "common/module_contract.h"
#include "common/modules.h"

namespace kelto::ui {

WaitDialog* OpenWaitDialog(WaitModule which, QWidget* parent) {
  struct Module {
    const char* name;
    const char* entry;
  };
  static constexpr Module kModules[] = {{"sBusyFilter", "GetFilteWaitFrm"},
                                        {"sBusyUpdate", "GetsBusyUpdateFrm"},
                                        {"sBusyVerify", "GetValidateWaitFrm"}};
  const Module& m = kModules[static_cast<int>(which)];
  auto* entry =
      modules::FindEntryAs<WaitDialogEntry>(modules::ModulePath("Forms", m.name), m.entry);
  if (!entry) return nullptr;
  WaitDialog* dialog = nullptr;
  entry(&dialog, parent);
  return dialog;
}

}  // namespace kelto::ui
