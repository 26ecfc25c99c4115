#pragma once

#include <atomic>
#include <span>
#include <string>
#include <string_view>

#include "common/export.h"

// The two daily three-digit games the workbench serves. Their rules are the same (three positions,
// the four bet types, every indicator and condition); what differs is where their draws live and
// come from. Setups and scheme files do not name a game: they are valid for both.
namespace kelto {

enum class GameId { kPl3, kFc3d };

struct Game {
  GameId id;
  std::string_view key;            // "pl3": --game, the remembered choice, the update's lottery
  std::string_view caption;        // "排列三": menus, title, reports
  std::string_view database_file;  // its draw database under Data/ of the data folder
  std::string_view history_file;   // its draw history shipped in the program's Data/
  std::string_view site_setting;   // the SoftInfo.xml element with its draw update site
};

// Every game, 排列三 first.
KELTO_COMMON_API std::span<const Game> AllGames();
KELTO_COMMON_API const Game& GameOf(GameId id);
// The game with that key, or null.
KELTO_COMMON_API const Game* FindGame(std::string_view key);
// "pl3 or fc3d", for messages about a key that is none of them.
KELTO_COMMON_API std::string GameKeys();

// The game this process works on, one for the launcher, the workbench and every plug-in: the
// workbench's choice, or the command's --game. 排列三 until something chooses.
KELTO_COMMON_API const Game& CurrentGame();
// Returns the previous game, so that a caller can restore it.
KELTO_COMMON_API GameId SetCurrentGame(GameId id);

// Makes `id` the current game for the object's lifetime.
class ScopedCurrentGame {
 public:
  explicit ScopedCurrentGame(GameId id) : previous_(SetCurrentGame(id)) {}
  ~ScopedCurrentGame() { SetCurrentGame(previous_); }
  ScopedCurrentGame(const ScopedCurrentGame&) = delete;
  ScopedCurrentGame& operator=(const ScopedCurrentGame&) = delete;

 private:
  GameId previous_;
};

}  // namespace kelto
