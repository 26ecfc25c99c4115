#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "cli/options.h"

// Reads a command's arguments by its declaration, and writes its usage and help from the same
// declaration.
namespace kelto::cli {

struct ParseResult {
  ParsedOptions options;
  bool help = false;  // -h or --help was given: nothing else is checked
  std::string error;  // why the arguments do not fit the declaration; empty when they do
};

// `args` are the words after the command name. Options may come before, between or after the
// operands, as "--name VALUE" or "--name=VALUE"; "--" ends the options.
ParseResult ParseArguments(const Command& command, const std::vector<std::string>& args);

// Every option the command takes: its own, those of its shared groups, then --help.
std::vector<Option> DeclaredOptions(const Command& command);

// "prize --bets SCHEME.txt (--issue ISSUE | --number DDD) [--view 0-6] [--db PATH]".
std::string UsageLine(const Command& command);

// The usage line, the summary and one line per option.
std::string HelpText(const Command& command);

// "kelto NAME: reason; usage: kelto ..." on `err`, one line like every refusal of the tool;
// returns the exit code of bad usage.
int UsageError(const Command& command, std::ostream& err, std::string_view reason);

}  // namespace kelto::cli
