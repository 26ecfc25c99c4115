#include "common/program_folder.h"

#include <mutex>
#include <string>
#include <system_error>

namespace kelto {
namespace {

std::mutex g_mutex;
std::filesystem::path g_override;

}  // namespace

std::filesystem::path ProgramFolder() {
  {
    std::lock_guard lock(g_mutex);
    if (!g_override.empty()) return g_override;
  }
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

std::filesystem::path HelpPagePath(std::string_view page) {
  return ProgramFolder() / "Help" / std::filesystem::path(std::string(page));
}

void SetProgramFolderForTesting(const std::filesystem::path& folder) {
  std::lock_guard lock(g_mutex);
  g_override = folder;
}

}  // namespace kelto
