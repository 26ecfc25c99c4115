#pragma once

#include "common/wait_dialog.h"

namespace SQLite {
class Database;
}

namespace kelto {

// Computes and stores the four characteristics (CWH, RSM, AEL, NAP) of every drawn issue of the
// draw database whose CWH is still empty, each against the draws before it, exactly as the issue
// forms would. All rows are written in one transaction, so a failure stores nothing. `dialog` (may
// be null) gets SetTotal(issues to fill), StepBy(1) per issue and Finish. Returns the number of
// issues filled, or -1 when the database could not be read or written (a missing file is not
// created).
int FillMissingCharacters(WaitDialog* dialog);

// The same inside a transaction the caller holds on `db` (the import stores its draws and their
// characteristics in one). The draws are walked oldest first with only the seven before the current
// one kept, so any number of issues is filled in constant memory. -1 on failure; the caller then
// rolls back.
int FillMissingCharactersIn(SQLite::Database& db, WaitDialog* dialog);

}  // namespace kelto
