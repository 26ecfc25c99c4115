#include <string>

#include "cli/command.h"
#include "cli/run_command.h"
#include "common/program_folder.h"
#include "common/soft_info.h"
#include "database/database_path.h"

namespace kelto::cli {

int RunPaths(CommandContext& ctx) {
  if (!ctx.args.empty()) {
    ctx.err << "usage: kelto paths\n";
    return kExitUsage;
  }
  const ProgramFolders folders = CurrentFolders();
  ctx.out << "program: " << folders.program.string() << '\n'
          << "data: " << folders.data.string() << '\n'
          << "configuration: " << folders.config.string() << '\n'
          << "database: " << DataBasePath().string() << '\n';
  return kExitOk;
}

int PrintVersion(std::ostream& out, std::ostream& err) {
  SoftInfo info;
  std::string error;
  if (!ReadInstalledSoftInfo(info, error)) {
    err << "kelto: cannot read the version: " << error << '\n';
    return kExitFailure;
  }
  out << "kelto " << info.version << '\n';
  return kExitOk;
}

}  // namespace kelto::cli
