#pragma once

#include <filesystem>

#include "common/export.h"

namespace kelto {

// The program folder: the folder of the running executable. Modules, Data/, Images/ and ~Temp.ksx
// are found relative to it.
KELTO_COMMON_API std::filesystem::path ProgramFolder();

// Tests and tools may point the program at another folder (a temporary one with its own Data/).
KELTO_COMMON_API void SetProgramFolderForTesting(const std::filesystem::path& folder);

}  // namespace kelto
