#pragma once

#include <filesystem>

#include "common/game.h"

// Where the draw database lives. Every query object reads this when it is constructed, so pointing
// it elsewhere (the command-line tool's --db, a test's temporary file) redirects everything built
// afterwards. Without such a choice it is the current game's database, and since the current game
// is kept once per process (libkelto_common), every plug-in follows the workbench's game without
// being told.
namespace kelto {

// `game`'s own draw database: Data/3dkt.db (排列三) or Data/fc3d.db (福彩3D) in the folder the
// program writes its data into.
std::filesystem::path GameDataBasePath(const Game& game);

// The file SetDataBasePath chose, else the current game's database.
std::filesystem::path DataBasePath();

// Use `file` as the draw database from now on; an empty path returns to the current game's file.
// Returns the previous choice (empty for the game's file), so that a caller can restore
// it.
std::filesystem::path SetDataBasePath(const std::filesystem::path& file);

// Points DataBasePath() at `file` for the object's lifetime; an empty `file` changes nothing. The
// command-line tool's --db option.
class ScopedDataBasePath {
 public:
  explicit ScopedDataBasePath(const std::filesystem::path& file) : changed_(!file.empty()) {
    if (changed_) previous_ = SetDataBasePath(file);
  }
  ~ScopedDataBasePath() {
    if (changed_) SetDataBasePath(previous_);
  }
  ScopedDataBasePath(const ScopedDataBasePath&) = delete;
  ScopedDataBasePath& operator=(const ScopedDataBasePath&) = delete;

 private:
  bool changed_;
  std::filesystem::path previous_;
};

}  // namespace kelto
