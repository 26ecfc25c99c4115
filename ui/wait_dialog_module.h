#pragma once

#include "common/wait_dialog.h"

class QWidget;

// Loads one of the three progress-dialog modules and calls its entry. Null when the module or its
// entry is missing: the run then goes on without a dialog. The returned dialog deletes itself on
// Finish.
namespace kelto::ui {

enum class WaitModule { kFilter, kUpdate, kVerify };

WaitDialog* OpenWaitDialog(WaitModule which, QWidget* parent);

}  // namespace kelto::ui
