#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/command.h"

// The frame every command runs in. Its arguments are parsed by its declaration first (--help
// prints its help; arguments that do not fit are bad usage). Whatever a command does not handle
// itself ends here as one line on stderr and exit 1, never as an abort; and output that could not
// be written (a full disk behind a redirection) is a failure, not a success.
namespace kelto::cli {

// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;  // bad usage, or input the command refuses (file, database)

// `args` are the words after the command's name.
int RunCommand(const Command& command, const std::vector<std::string>& args, CommandContext& ctx);

// The tool's whole command line after the program's name: "COMMAND ARGS...", or "--help".
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kelto::cli
