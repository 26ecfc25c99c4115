#pragma once

#include <QString>

#include "common/wait_dialog.h"

class QWidget;

namespace kelto {

// Creates the progress dialog behind a WaitDialog: shown at once, window-modal over `parent`,
// without a cancel button (no run asks to be cancelled). It repaints on every step, since the run
// keeps the one user-interface thread busy, and deletes itself on Finish.
WaitDialog* CreateProgressWaitDialog(QWidget* parent, const QString& caption, const QString& label);

}  // namespace kelto
