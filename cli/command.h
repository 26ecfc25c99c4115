#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "cli/options.h"

// The subcommands of the `kelto` tool. Each command is declared, with its options, next to its
// logic in its own file and listed in command_table.cpp. The logic gets the parsed options; it
// never reads the raw arguments.
//
// Output: what a command writes to `out` is UTF-8 text with LF line ends, whatever the files it
// read; files it writes (--out) keep the program's file formats (GBK, CR LF). A command returns the
// process exit code (0 ok, 1 failure, 2 bad usage or refused input).
namespace kelto::cli {

struct CommandContext {
  std::ostream& out;
  std::ostream& err;
};

struct Command {
  std::string_view name;
  std::string_view summary = {};                    // one line for --help
  std::span<const std::string_view> operands = {};  // words it needs before any option ("NUMBER")
  std::span<const Option> options = {};  // its own options, in the order the help lists them
  unsigned shared = kNoSharedOptions;    // SharedGroup bits
  int (*run)(const ParsedOptions& options, CommandContext& ctx) = nullptr;
};

extern const Command kAnalyzeCommand;
extern const Command kImportCommand;
extern const Command kFilterCommand;
extern const Command kUpdateCommand;
extern const Command kServeCommand;
extern const Command kPrizeCommand;
extern const Command kValidateCommand;
extern const Command kStatsCommand;

// Every command, in the order `kelto --help` lists them.
std::span<const Command* const> AllCommands();

}  // namespace kelto::cli
