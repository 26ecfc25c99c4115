// sBusyVerify: the progress dialog module. Its entry shows the dialog, hands back its WaitDialog
// and returns at once; the run then drives it.
#include <QWidget>

#include "common/module_entries.h"
#include "common/module_manifest.h"
#include "waitdialogs/progress_wait_dialog.h"

KELTO_MODULE_ENTRY void GetValidateWaitFrm(kelto::WaitDialog** dialog, QWidget* parent) {
  if (!dialog) return;
  *dialog = nullptr;
  kelto::GuardEntry(kelto::manifest::kValidationWait.module, [&] {
    *dialog = kelto::CreateProgressWaitDialog(parent, QString::fromUtf8("正在验证"),
                                              QString::fromUtf8("正在进行历史验证，请稍候……"));
  });
}
