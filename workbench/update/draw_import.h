#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/prompter.h"
#include "common/wait_dialog.h"
#include "workbench/update/corrections.h"
#include "workbench/update/draw_file.h"

namespace SQLite {
class Database;
}

namespace kelto {

struct ImportSummary {
  bool ok = false;
  std::string error;        // why nothing was stored
  int imported = 0;         // draws new to the database (no row, or a row without a result)
  int updated = 0;          // drawn issues whose result or date changed
  int filled = 0;           // issues whose characteristics were computed afterwards
  Corrections corrections;  // stored results the draws change (asked about before writing)
  bool declined = false;    // nothing stored because the corrections were not confirmed
};

// Stores `draws` in the draw database (DataBasePath(), created when missing) in one transaction:
// new issues are inserted, changed ones updated. A changed or newly filled-in result also clears
// the stored characteristics from that issue on, because every later draw was measured against it.
// The same transaction makes sure the next issue has a row with an empty result, so that users can
// bet on it, drops rows without a result that newer draws have overtaken, and fills the missing
// characteristics (`dialog` may be null): the import is stored whole or not at all. An SQLite file
// of someone else's (other tables, no Issue_3D) is refused. When draws would change results already
// stored, `prompter` is asked first (ConfirmCorrections); without a yes nothing is stored.
ImportSummary ImportDraws(const std::vector<DrawLine>& draws, WaitDialog* dialog,
                          Prompter* prompter = nullptr);

// After new draws were stored (inside the caller's transaction on `db`): the issue after the newest
// draw gets a row without a result, so that it can be bet on, and rows without a result that newer
// draws have overtaken go. Nothing happens without a drawn issue. Throws what SQLite throws.
void EnsureNextIssue(SQLite::Database& db);

// The issue after the newest drawn one: the next number, or YYYY001 of the next year when the day
// after the newest draw date ("YYYY-MM-DD...", may be empty) falls in a new year.
std::int64_t NextIssue(std::int64_t newest, std::string_view newest_draw_time);

}  // namespace kelto
