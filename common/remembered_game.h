#pragma once

#include <filesystem>
#include <string>

#include "common/export.h"
#include "common/game.h"

// The game chosen last in the workbench, so that the next start opens it. It is the program's own
// state, kept beside the draw databases (its key on one line), never in a setup or scheme file:
// those stay valid for both games.
namespace kelto {

// Data/Game.txt in the folder the program writes into.
KELTO_COMMON_API std::filesystem::path RememberedGamePath();

// The remembered game; 排列三 when none is remembered or the file names no known game.
KELTO_COMMON_API GameId RememberedGame();

// Remembers `id`. False, with the reason in `error` when given, when the file cannot be written.
KELTO_COMMON_API bool RememberGame(GameId id, std::string* error = nullptr);

}  // namespace kelto
