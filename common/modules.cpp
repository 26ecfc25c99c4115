/*
 * Resolves plug-in modules to paths under the program folder and opens them with dlopen, and
 * returns an EntryLookup whose status, entry and error show how far the lookup got. ModulePath
 * only builds the relative path, and FindEntry joins it to ProgramFolder unless it is already
 * absolute.
 */
#include "common/modules.h"

#include <dlfcn.h>

#include <cstdio>

#include "common/program_folder.h"

namespace kelto::modules {

std::filesystem::path ModulePath(std::string_view folder, std::string_view name) {
  return std::filesystem::path("Bin") / std::string(folder) / (std::string(name) + ".so");
}

EntryLookup FindEntry(const std::filesystem::path& relative_path, std::string_view entry_name) {
  EntryLookup result;
  std::filesystem::path full =
      relative_path.is_absolute() ? relative_path : ProgramFolder() / relative_path;
  // RTLD_NODELETE keeps the module mapped for the rest of the process, whatever happens to the
  // handle.
  void* handle = dlopen(full.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    const char* why = dlerror();
    // A failed open leaves status at its default kNoLibrary and fills in only the reason text.
    result.error = why ? why : "cannot open";
    std::fprintf(stderr, "kelto: module %s not loaded: %s\n", full.c_str(), result.error.c_str());
    return result;
  }
  // Clears any earlier error so that the dlerror call after dlsym reports only this lookup.
  dlerror();
  void* entry = dlsym(handle, std::string(entry_name).c_str());
  if (!entry) {
    const char* why = dlerror();
    result.status = LoadStatus::kNoEntry;
    result.error = why ? why : "no such entry";
    std::fprintf(stderr, "kelto: module %s has no entry %.*s: %s\n", full.c_str(),
                 static_cast<int>(entry_name.size()), entry_name.data(), result.error.c_str());
    return result;
  }
  result.status = LoadStatus::kOk;
  result.entry = entry;
  return result;
}

}  // namespace kelto::modules
