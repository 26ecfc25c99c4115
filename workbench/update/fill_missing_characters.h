#pragma once

#include "common/wait_dialog.h"

namespace kelto {

// Computes and stores the four characteristics (CWH, RSM, AEL, NAP) of every drawn issue of the
// draw database whose CWH is still empty, each against the draws before it, exactly as the issue
// forms would. The history is read once and all rows are written in one transaction, so a failure
// stores nothing. `dialog` (may be null) gets SetTotal(issues to fill), StepBy(1) per issue and
// Finish. Returns the number of issues filled, or -1 when the database could not be read or
// written.
int FillMissingCharacters(WaitDialog* dialog);

}  // namespace kelto
