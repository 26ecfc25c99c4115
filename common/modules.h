#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/export.h"

// Loading plug-in modules by their path relative to the program folder. A loaded module is never
// unloaded while the process lives. A missing library or entry is not an error the user sees: the
// caller gets null and the loader's reason goes to stderr (and to `error`, when given).
namespace kelto::modules {

enum class LoadStatus { kOk, kNoLibrary, kNoEntry };

struct EntryLookup {
  LoadStatus status = LoadStatus::kNoLibrary;
  void* entry = nullptr;
  std::string error;  // dlerror()'s text when status is not kOk
};

// The relative path of a module: ModulePath("Forms", "sTotals") is "Bin/Forms/sTotals.so".
KELTO_COMMON_API std::filesystem::path ModulePath(std::string_view folder, std::string_view name);

// Loads `relative_path` (relative to the program folder; absolute paths are taken as they are) and
// looks up the exported symbol `entry_name`.
KELTO_COMMON_API EntryLookup FindEntry(const std::filesystem::path& relative_path,
                                       std::string_view entry_name);

// Typed convenience: null when the module or entry is missing.
template <typename Fn>
Fn* FindEntryAs(const std::filesystem::path& relative_path, std::string_view entry_name) {
  return reinterpret_cast<Fn*>(FindEntry(relative_path, entry_name).entry);
}

}  // namespace kelto::modules
