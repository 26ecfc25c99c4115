#pragma once

#include <filesystem>
#include <string>

#include "common/module_contract.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "workbench/selection/filter_panel.h"
#include "workbench/selection/number_selection.h"

// The points at which the window commits its setup to a settings file or takes it back: the
// temporary file `~Temp.ksx` that plug-in editors and the history validation share with the
// workbench, and the user's own `.ksx` files. Each is one call the window makes.
namespace kelto {

class SettingsSession {
 public:
  SettingsSession(NumberSelection& selection, FilterPanel& panel, std::filesystem::path temp_file);

  const std::filesystem::path& temp_file() const { return temp_file_; }

  // Writes the current setup to `path`, replacing it atomically. False with `error` set when the
  // file cannot be written (the old file, if any, is then untouched).
  bool Save(const std::filesystem::path& path, std::string* error = nullptr,
            text::Durability durability = text::Durability::kFlushToDisk) const;
  // The working file is rewritten at every commit point: replaced atomically, not flushed to disk.
  bool SaveTemp(std::string* error = nullptr) const {
    return Save(temp_file_, error, text::Durability::kReplaceOnly);
  }

  // Reads `path` and applies it on top of the current state, then commits the result to the
  // temporary file. False when the file cannot be read (nothing is applied then).
  bool Load(const std::filesystem::path& path, std::string* error = nullptr);

  // The window became active: the temporary file, if it exists, is loaded.
  void Activate();

  // "投注": generation, and on success the commit to the temporary file.
  bool GenerateAndCommit(Prompter& prompter);

  // "保存设置" after the save dialog: commits to the temporary file, then writes the same lines to
  // `path`, asking first when it exists. False when the user declined or writing failed.
  bool SaveUserFile(const std::filesystem::path& path, Prompter& prompter,
                    std::string* error = nullptr);

  // "调出设置" with the chosen file: the setup is reset and the file applied on top, then committed
  // to the temporary file. A missing file is told ("文件不存在"); a file that cannot be read, or
  // that has none of the settings sections (a note, a settings file saved as UTF-8), is refused
  // with a message. Either way nothing changes: picking the wrong file, like cancelling the
  // dialog, never costs the user the setup.
  enum class Opened { kLoaded, kMissing, kRefused };
  Opened OpenUserFile(const std::filesystem::path& path, Prompter& prompter);

 private:
  NumberSelection& selection_;
  FilterPanel& panel_;
  std::filesystem::path temp_file_;
};

}  // namespace kelto
