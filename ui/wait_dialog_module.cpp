/*
 * Opens a wait dialog by finding the chosen module's entry point and letting it write the dialog
 * into an out-pointer. A missing module or entry gives null.
 */
#include "ui/wait_dialog_module.h"

#include "common/module_contract.h"
#include "common/module_manifest.h"
#include "common/modules.h"

namespace kelto::ui {

WaitDialog* OpenWaitDialog(WaitModule which, QWidget* parent) {
  // The order must follow the WaitModule enumerators, because `which` indexes this array directly.
  static constexpr const ModuleSpec* kModules[] = {&manifest::kFilterWait, &manifest::kUpdateWait,
                                                   &manifest::kValidationWait};
  const ModuleSpec& m = *kModules[static_cast<int>(which)];
  auto* entry =
      modules::FindEntryAs<WaitDialogEntry>(modules::ModulePath(m.folder, m.module), m.entry);
  if (!entry) return nullptr;
  WaitDialog* dialog = nullptr;
  entry(&dialog, parent);
  return dialog;
}

}  // namespace kelto::ui
