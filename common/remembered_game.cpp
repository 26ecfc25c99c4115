/*
 * Stores the last chosen game as its key on one CRLF-ended line of Data/Game.txt under the program
 * folder. When reading, it falls back to kPl3 if the file cannot be read or its trimmed text names
 * no known game.
 */
#include "common/remembered_game.h"

#include <system_error>

#include "common/program_folder.h"
#include "common/text.h"
#include "common/text_file.h"

namespace kelto {

std::filesystem::path RememberedGamePath() { return ProgramFolder() / "Data" / "Game.txt"; }

GameId RememberedGame() {
  std::string bytes;
  if (!text::ReadFileBytes(RememberedGamePath(), bytes)) return GameId::kPl3;
  const Game* game = FindGame(text::Trim(bytes));
  return game ? game->id : GameId::kPl3;
}

bool RememberGame(GameId id, std::string* error) {
  const std::filesystem::path file = RememberedGamePath();
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::string line = std::string(GameOf(id).key) + "\r\n";
  return text::WriteFileAtomic(file, line, error, text::Durability::kReplaceOnly);
}

}  // namespace kelto
