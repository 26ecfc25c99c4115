// sBusyVerify: the progress dialog module. Its entry shows the dialog, hands back its WaitDialog
// and returns at once; the run then drives it.
#include <QWidget>

#include "waitdialogs/progress_wait_dialog.h"

extern "C" __attribute__((visibility("default"))) void GetValidateWaitFrm(
    kelto::WaitDialog** dialog, QWidget* parent) {
  if (!dialog) return;
  *dialog = kelto::CreateProgressWaitDialog(parent, QString::fromUtf8("正在验证"),
                                            QString::fromUtf8("正在进行历史验证，请稍候……"));
}
