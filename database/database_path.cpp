#include "database/database_path.h"

#include "common/program_folder.h"

namespace kelto {
namespace {

std::filesystem::path& ChosenPath() {
  static std::filesystem::path chosen;
  return chosen;
}

}  // namespace

std::filesystem::path DataBasePath() {
  if (!ChosenPath().empty()) return ChosenPath();
  return WritableFolder() / "Data" / "3dkt.db";
}

std::filesystem::path SetDataBasePath(const std::filesystem::path& file) {
  std::filesystem::path previous = ChosenPath();
  ChosenPath() = file;
  return previous;
}

}  // namespace kelto
