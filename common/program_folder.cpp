/*
 * Decides where the program reads and writes. Shipped files come from the executable's folder or a
 * test override, and written files go to that same folder or to XDG per-user folders.
 * ProgramFolder is resolved again on every call. CurrentFolders caches its choice in g_current
 * under g_mutex and prepares it once, and SetProgramFolderForTesting clears that cache so the next
 * call decides again.
 */
#include "common/program_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "common/module_contract.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;

std::mutex g_mutex;
fs::path g_override;
std::optional<ProgramFolders> g_current;  // decided on first use; reset by a new program folder

fs::path ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, the current directory is used, and if that fails too the path is
  // empty.
  if (ec) return fs::current_path(ec);
  return exe.parent_path();
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string AccountHome() {
  // The passwd strings must fit in 16384 bytes, and if they do not, getpwuid_r fails and the home
  // is empty.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir)
    return found->pw_dir;
  return {};
}

// An XDG base folder: the variable when it holds an absolute path, else the default under home
// (a relative value is not meant to be used at all).
fs::path BaseFolder(const std::string& value, const std::string& home, const char* fallback) {
  if (!value.empty() && fs::path(value).is_absolute()) return value;
  return fs::path(home) / fallback;
}

}  // namespace

fs::path ProgramFolder() {
  {
    std::lock_guard lock(g_mutex);
    if (!g_override.empty()) return g_override;
  }
  return ExecutableFolder();
}

fs::path HelpPagePath(std::string_view page) {
  return ProgramFolder() / "Help" / fs::path(std::string(page));
}

void SetProgramFolderForTesting(const fs::path& folder) {
  std::lock_guard lock(g_mutex);
  g_override = folder;
  g_current.reset();
}

FolderEnvironment FolderEnvironment::OfProcess() {
  FolderEnvironment env{Env("XDG_DATA_HOME"), Env("XDG_CONFIG_HOME"), Env("HOME")};
  if (env.home.empty()) env.home = AccountHome();
  return env;
}

ProgramFolders ChooseFolders(const fs::path& program, bool writable, const FolderEnvironment& env) {
  // Example: a writable /home/u/kelto gives data /home/u/kelto, config /home/u/kelto/Data and
  // per_user false.
  if (writable) return {program, program, program / "Data", false};
  // Example: HOME=/home/u, XDG_DATA_HOME unset and XDG_CONFIG_HOME=rel give data
  // /home/u/.local/share/kelto and config /home/u/.config/kelto.
  return {program, BaseFolder(env.xdg_data_home, env.home, ".local/share") / "kelto",
          BaseFolder(env.xdg_config_home, env.home, ".config") / "kelto", true};
}

bool FolderIsWritable(const fs::path& folder) { return access(folder.c_str(), W_OK) == 0; }

void PrepareFolders(const ProgramFolders& folders) {
  if (!folders.per_user) return;
  // Failures are left to the first write, which reports them with the file it could not make.
  std::error_code ec;
  // Each step reuses ec, so a failure in one step does not stop the next.
  fs::create_directories(folders.data / "Data", ec);
  fs::create_directories(folders.data / "Schemas", ec);
  fs::create_directories(folders.config, ec);
  const fs::path settings = folders.config / "SoftInfo.xml";
  // The shipped file is copied only when no per-user copy exists, so the user's edits survive
  // later starts.
  if (!fs::exists(settings, ec))
    fs::copy_file(folders.program / "Data" / "SoftInfo.xml", settings, ec);
}

ProgramFolders CurrentFolders() {
  std::lock_guard lock(g_mutex);
  if (!g_current) {
    // Reads g_override directly instead of calling ProgramFolder, which would try to lock the
    // non-recursive g_mutex already held here.
    const fs::path program = g_override.empty() ? ExecutableFolder() : g_override;
    g_current = ChooseFolders(program, FolderIsWritable(program), FolderEnvironment::OfProcess());
    PrepareFolders(*g_current);
  }
  return *g_current;
}

fs::path WritableFolder() { return CurrentFolders().data; }

fs::path UserFilesFolder() { return WritableFolder() / "Schemas"; }

fs::path TempSettingsPath() { return WritableFolder() / kTempSettingsName; }

}  // namespace kelto
