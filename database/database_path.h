#pragma once

#include <filesystem>

// Where the draw database lives. Every query object reads this when it is constructed, so pointing
// it elsewhere (the command-line tool's --db, a test's temporary file) redirects everything built
// afterwards.
namespace kelto {

// Data/3dkt.db under the folder the program writes into (WritableFolder: the program folder when
// it can be written, else the user's data folder), unless SetDataBasePath chose another file.
std::filesystem::path DataBasePath();

// Use `file` as the draw database from now on; an empty path returns to the program folder's file.
// Returns the previous choice (empty for the program folder's file), so that a caller can restore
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
