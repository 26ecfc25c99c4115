#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/export.h"

namespace kelto {

// The program folder: the folder of the running executable. Modules, Images/, Help/ and the files
// shipped in Data/ are read from it.
KELTO_COMMON_API std::filesystem::path ProgramFolder();

// The help page of that name: the HTML file under the program folder's Help/.
KELTO_COMMON_API std::filesystem::path HelpPagePath(std::string_view page);

// Tests and tools may point the program at another folder (a temporary one with its own Data/).
KELTO_COMMON_API void SetProgramFolderForTesting(const std::filesystem::path& folder);

// Where the program reads and writes. A portable program folder that can be written keeps
// everything in itself; an installed one that cannot (a package under /opt) keeps what the user
// makes in the user's own folders, so that every user has their own draws and setups.
struct ProgramFolders {
  std::filesystem::path program;  // modules, pictures, help, the shipped Data/ files
  // What the program writes, laid out like the program folder: Data/<game>.db, ~Temp.ksx,
  // Schemas/ and the validation report.
  std::filesystem::path data;
  std::filesystem::path config;  // SoftInfo.xml with the site settings
  bool per_user = false;         // data and config are the user's folders, not the program's
};

// The environment the per-user folders come from.
struct FolderEnvironment {
  std::string xdg_data_home;    // $XDG_DATA_HOME
  std::string xdg_config_home;  // $XDG_CONFIG_HOME
  std::string home;             // $HOME, else the account's home folder

  static FolderEnvironment OfProcess();
};

// The folders for `program`: the program folder itself when `writable`, else $XDG_DATA_HOME/kelto
// and $XDG_CONFIG_HOME/kelto, where an unset, empty or relative value stands for ~/.local/share
// and ~/.config. Creates nothing.
KELTO_COMMON_API ProgramFolders ChooseFolders(const std::filesystem::path& program, bool writable,
                                              const FolderEnvironment& env);

// Whether this process may create files in `folder`. Asked of the kernel (access), which answers
// for a read-only mount even to root, for whom file modes stop nothing.
KELTO_COMMON_API bool FolderIsWritable(const std::filesystem::path& folder);

// Makes the per-user folders on their first use: Data/ and Schemas/ under the data folder, and
// the configuration folder with a copy of the program's own Data/SoftInfo.xml, which the user may
// then edit. An existing copy is kept. Nothing is done for a writable program folder.
KELTO_COMMON_API void PrepareFolders(const ProgramFolders& folders);

// The folders this process uses, decided (and prepared) on the first call and again after
// SetProgramFolderForTesting.
KELTO_COMMON_API ProgramFolders CurrentFolders();

// The folder the program writes into (CurrentFolders().data): ~Temp.ksx, Schemas/, Data/.
KELTO_COMMON_API std::filesystem::path WritableFolder();

// Schemas/ under that folder: where the dialogs for the user's files start.
KELTO_COMMON_API std::filesystem::path UserFilesFolder();

// ~Temp.ksx under that folder: the setup the workbench and the plug-in modules share.
KELTO_COMMON_API std::filesystem::path TempSettingsPath();

}  // namespace kelto
