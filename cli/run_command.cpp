/*
 * RunCommandLine picks the command by its first word. RunCommand wraps the parse and run in a
 * catch-all and checks the output stream afterwards. Parse handles --help and usage errors and
 * sets the game before calling the command's run function. PrintToolHelp lists every command's
 * usage line and summary.
 */
#include "cli/run_command.h"

#include <exception>
#include <new>
#include <optional>
#include <string>

#include "cli/command_parser.h"
#include "common/game.h"
#include "common/quoted_input.h"

namespace kelto::cli {
namespace {

// The exception text is quoted, so the message stays one line whatever it holds.
int Unexpected(const Command& command, CommandContext& ctx, std::string_view what) {
  ctx.err << "kelto " << command.name << ": unexpected error: " << text::QuotedInput(what) << '\n';
  return kExitFailure;
}

// Returns the command's exit code; an exception passes through to RunCommand.
int Parse(const Command& command, const std::vector<std::string>& args, CommandContext& ctx) {
  const ParseResult parsed = ParseArguments(command, args);
  if (parsed.help) {
    ctx.out << HelpText(command);
    return kExitOk;
  }
  if (!parsed.error.empty()) return UsageError(command, ctx.err, parsed.error);
  // --game chooses the database for the whole command: every query of it opens DataBasePath(),
  // the chosen game's database unless --db names another file.
  std::optional<ScopedCurrentGame> game;
  // Only commands of the database group declare --game; asking Value for it on any other command
  // would throw std::logic_error.
  if (command.shared & kDatabaseOptions) {
    const std::string key = parsed.options.Value("game");
    const Game* chosen = FindGame(key);
    if (!chosen)
      return UsageError(command, ctx.err,
                        "unknown game " + text::QuotedInput(key) + " (" + GameKeys() + ")");
    game.emplace(chosen->id);
  }
  return command.run(parsed.options, ctx);
}

void PrintToolHelp(std::ostream& out) {
  out << "usage: kelto COMMAND [ARGS...]\n\ncommands:\n";
  for (const Command* c : AllCommands()) {
    const std::string usage = UsageLine(*c);
    // A long usage gets its summary on the next line, aligned with the others.
    if (usage.size() < 28)
      out << "  " << usage << std::string(28 - usage.size(), ' ') << c->summary << '\n';
    else
      out << "  " << usage << '\n' << std::string(30, ' ') << c->summary << '\n';
  }
  out << "\n  kelto --help                print this help\n"
         "  kelto COMMAND --help        print the options of a command\n";
}

}  // namespace

int RunCommand(const Command& command, const std::vector<std::string>& args, CommandContext& ctx) {
  int code;
  try {
    code = Parse(command, args, ctx);
  } catch (const std::bad_alloc&) {
    return Unexpected(command, ctx, "out of memory");
  } catch (const std::exception& e) {
    return Unexpected(command, ctx, e.what());
  } catch (...) {
    return Unexpected(command, ctx, "unknown exception");
  }
  // The flush runs whatever code the command returned. A failed write turns any code, even a usage
  // error, into exit 1.
  ctx.out.flush();
  if (!ctx.out) {
    ctx.err << "kelto " << command.name << ": cannot write the output\n";
    return kExitFailure;
  }
  return code;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    // With no command at all, the help goes to stderr and the result counts as bad usage, exit 2.
    PrintToolHelp(err);
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintToolHelp(out);
    out.flush();
    return out ? kExitOk : kExitFailure;
  }
  for (const Command* c : AllCommands()) {
    // Command names are matched exactly, so "Prize" is an unknown command.
    if (args[0] != c->name) continue;
    CommandContext ctx{out, err};
    return RunCommand(*c, {args.begin() + 1, args.end()}, ctx);
  }
  err << "kelto: unknown command " << text::QuotedInput(args[0]) << " (try kelto --help)\n";
  return kExitUsage;
}

}  // namespace kelto::cli
