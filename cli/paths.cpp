/*
 * Declares the paths command and defines PrintVersion. The paths command prints the program, data
 * and configuration folders and the current database path, one per line. PrintVersion prints the
 * installed version. Both write to the streams they are given and return the shared exit codes.
 */
#include <string>

#include "cli/command.h"
#include "cli/run_command.h"
#include "common/program_folder.h"
#include "common/soft_info.h"
#include "database/database_path.h"

namespace kelto::cli {
namespace {

int RunPaths(const ParsedOptions&, CommandContext& ctx) {
  // The database line is DataBasePath() as it stands during the run, so it follows a --game or
  // --db in effect.
  const ProgramFolders folders = CurrentFolders();
  ctx.out << "program: " << folders.program.string() << '\n'
          << "data: " << folders.data.string() << '\n'
          << "configuration: " << folders.config.string() << '\n'
          << "database: " << DataBasePath().string() << '\n';
  return kExitOk;
}

}  // namespace

constexpr Command kPathsCommand{
    "paths",
    "print the folders in use: the program, the data it writes, its configuration",
    {},
    {},
    kNoSharedOptions,
    RunPaths};

int PrintVersion(std::ostream& out, std::ostream& err) {
  SoftInfo info;
  std::string error;
  if (!ReadInstalledSoftInfo(info, error)) {
    err << "kelto: cannot read the version: " << error << '\n';
    return kExitFailure;
  }
  out << "kelto " << info.version << '\n';
  out.flush();
  // The flush makes a failed write, such as a full disk behind a redirection, show in the stream
  // state so that it becomes exit 1.
  return out ? kExitOk : kExitFailure;
}

}  // namespace kelto::cli
