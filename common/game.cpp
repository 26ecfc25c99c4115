#include "common/game.h"

namespace kelto {
namespace {

constexpr Game kGames[] = {
    {GameId::kPl3, "pl3", "排列三", "3dkt.db", "pl3_history.csv", "MainSite"},
    {GameId::kFc3d, "fc3d", "福彩3D", "fc3d.db", "fc3d_history.csv", "Fc3dSite"},
};

// Set by the GUI thread or a command before any work starts; read from any thread.
std::atomic<GameId> g_current{GameId::kPl3};

}  // namespace

std::span<const Game> AllGames() { return kGames; }

const Game& GameOf(GameId id) {
  for (const Game& game : kGames)
    if (game.id == id) return game;
  return kGames[0];
}

const Game* FindGame(std::string_view key) {
  for (const Game& game : kGames)
    if (game.key == key) return &game;
  return nullptr;
}

std::string GameKeys() {
  std::string keys;
  for (const Game& game : kGames) {
    if (!keys.empty()) keys += &game == &kGames[std::size(kGames) - 1] ? " or " : ", ";
    keys += game.key;
  }
  return keys;
}

const Game& CurrentGame() { return GameOf(g_current.load()); }

GameId SetCurrentGame(GameId id) { return g_current.exchange(id); }

}  // namespace kelto
