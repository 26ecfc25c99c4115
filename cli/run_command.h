#pragma once

#include "cli/command.h"

// The frame every command runs in. Whatever a command does not handle itself ends here as one line
// on stderr and exit 1, never as an abort; and output that could not be written (a full disk behind
// a redirection) is a failure, not a success.
namespace kelto::cli {

// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;  // bad usage, or input the command refuses (file, database)

int RunCommand(const Command& command, CommandContext& ctx);

}  // namespace kelto::cli
