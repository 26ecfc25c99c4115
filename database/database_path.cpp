/*
 * Keeps one process-wide choice of database path in a function-local static. An empty choice falls
 * back to the current game's file under the program folder's Data directory, and setting a new
 * choice returns the old one.
 */
#include "database/database_path.h"

#include <string>

#include "common/program_folder.h"

namespace kelto {
namespace {

std::filesystem::path& ChosenPath() {
  static std::filesystem::path chosen;
  return chosen;
}

}  // namespace

std::filesystem::path GameDataBasePath(const Game& game) {
  return ProgramFolder() / "Data" / std::filesystem::path(std::string(game.database_file));
}

std::filesystem::path DataBasePath() {
  if (!ChosenPath().empty()) return ChosenPath();
  return GameDataBasePath(CurrentGame());
}

std::filesystem::path SetDataBasePath(const std::filesystem::path& file) {
  std::filesystem::path previous = ChosenPath();
  ChosenPath() = file;
  return previous;
}

}  // namespace kelto
