#pragma once

#include <filesystem>
#include <string_view>

#include "common/export.h"

namespace kelto {

// The program folder: the folder of the running executable. Modules, Data/, Images/ and ~Temp.ksx
// are found relative to it.
KELTO_COMMON_API std::filesystem::path ProgramFolder();

// The help page of that name: the HTML file under the program folder's Help/.
KELTO_COMMON_API std::filesystem::path HelpPagePath(std::string_view page);

// Tests and tools may point the program at another folder (a temporary one with its own Data/).
KELTO_COMMON_API void SetProgramFolderForTesting(const std::filesystem::path& folder);

}  // namespace kelto
