// sBusyUpdate: the progress dialog module. Its entry shows the dialog, hands back its WaitDialog
// and returns at once; the run then drives it.
#include <QWidget>
#include <type_traits>

#include "common/module_contract.h"
#include "waitdialogs/progress_wait_dialog.h"

KELTO_MODULE_ENTRY void GetsBusyUpdateFrm(kelto::WaitDialog** dialog, QWidget* parent) {
  if (!dialog) return;
  *dialog = nullptr;
  kelto::GuardEntry("sBusyUpdate", [&] {
    *dialog =
        kelto::CreateProgressWaitDialog(parent, QString::fromUtf8("正在更新"),
                                        QString::fromUtf8("正在计算开奖数据的特征，请稍候……"));
  });
}
static_assert(std::is_same_v<decltype(GetsBusyUpdateFrm), kelto::WaitDialogEntry>);
