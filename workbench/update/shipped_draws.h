#pragma once

#include <filesystem>

#include "common/game.h"
#include "common/wait_dialog.h"
#include "workbench/update/draw_import.h"

// The draw histories that come with the program (Data/pl3_history.csv and Data/fc3d_history.csv in
// the program folder), so that a new installation opens each game on its real draws instead of an
// empty issue list.
namespace kelto {

// `game`'s history in the program's Data/.
std::filesystem::path ShippedDrawHistoryPath(const Game& game);

// Imports the current game's shipped history into its draw database (DataBasePath()) when that
// holds no drawn issue; never another game's history. Returns nothing done (ok, all counts zero)
// when the database has draws. A history that was not shipped leaves the database empty and is not
// ok, with a message that names the file.
ImportSummary ImportShippedDrawsIfEmpty(WaitDialog* dialog);

}  // namespace kelto
