#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The subcommands of the `kelto` tool. Each command is one function in its own file, registered in
// main.cpp's table. Output is UTF-8; a command returns the process exit code (0 ok, 1 failure,
// 2 bad usage).
namespace kelto::cli {

struct CommandContext {
  std::vector<std::string> args;  // arguments after the command name
  std::ostream& out;
  std::ostream& err;
};

struct Command {
  std::string_view name;
  std::string_view usage;    // e.g. "analyze NUMBER"
  std::string_view summary;  // one line for --help
  int (*run)(CommandContext& ctx);
};

int RunAnalyze(CommandContext& ctx);
int RunImport(CommandContext& ctx);
int RunFilter(CommandContext& ctx);
int RunUpdate(CommandContext& ctx);
int RunServe(CommandContext& ctx);
int RunPrize(CommandContext& ctx);
int RunValidate(CommandContext& ctx);
int RunStats(CommandContext& ctx);
int RunBacktest(CommandContext& ctx);

}  // namespace kelto::cli
