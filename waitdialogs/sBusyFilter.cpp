// sBusyFilter: the progress dialog module. Its entry shows the dialog, hands back its WaitDialog
// and returns at once; the run then drives it.
#include <QWidget>

#include "waitdialogs/progress_wait_dialog.h"

extern "C" __attribute__((visibility("default"))) void GetFilteWaitFrm(kelto::WaitDialog** dialog,
                                                                       QWidget* parent) {
  if (!dialog) return;
  *dialog = kelto::CreateProgressWaitDialog(parent, QString::fromUtf8("正在过滤"),
                                            QString::fromUtf8("正在过滤投注号码，请稍候……"));
}
