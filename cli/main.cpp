// kelto: the workbench's headless command-line tool.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "cli/run_command.h"
#include "common/quoted_input.h"

namespace {

using kelto::cli::Command;

constexpr Command kCommands[] = {
    {"analyze", "analyze NUMBER [--issue ISSUE [--db PATH]]",
     "print the indicators and classifications of a three-digit number; --issue adds its draw "
     "characteristics",
     kelto::cli::RunAnalyze},
    {"import", "import FILE [--db PATH] [--if-empty]",
     "store draws from an issue,result,date file and fill their characteristics",
     kelto::cli::RunImport},
    {"filter",
     "filter --settings FILE.ksx [--bets SCHEME.txt] [--issue ISSUE] [--db PATH] [--out FILE] "
     "[--explain]",
     "run the workbench's filter on a settings file and print the surviving bets (--explain: the "
     "removed bets and why)",
     kelto::cli::RunFilter},
    {"update", "update [--site URL] [--db PATH]",
     "bring the draw database up to date from the update server (default: the configured main "
     "site)",
     kelto::cli::RunUpdate},
    {"serve", "serve [--db PATH] [--port N] [--bind ADDR]",
     "answer the workbench's draw updates and version checks over HTTP (default "
     "127.0.0.1:8080)",
     kelto::cli::RunServe},
    {"prize", "prize --bets SCHEME.txt (--issue ISSUE | --number DDD) [--view 0-6] [--db PATH]",
     "check a scheme file's bets against a drawn number and list their prize classes",
     kelto::cli::RunPrize},
    {"validate",
     "validate --settings FILE.ksx --issue ISSUE [--count N] [--db PATH] [--out FILE.html] "
     "[--stats]",
     "judge a settings file's filters on the last N draws before an issue and write the report "
     "(--stats: only the statistics, as text)",
     kelto::cli::RunValidate},
    {"stats", "stats [--window N] [--db PATH]",
     "print the digit omissions and the indicator tables of the newest N draws (all by default)",
     kelto::cli::RunStats},
    {"backtest",
     "backtest --settings FILE.ksx [--bets SCHEME.txt] [--issue ISSUE] [--count N] "
     "[--multiple M] [--prizes D,G3,G6] [--db PATH] [--tsv | --rows]",
     "play a settings file's filtered bets on each of the last N draws (default 1000) and print "
     "what they cost and paid (--rows: how often each row removed the drawn number)",
     kelto::cli::RunBacktest},
};

void PrintHelp(std::ostream& out) {
  out << "usage: kelto COMMAND [ARGS...]\n\ncommands:\n";
  for (const Command& c : kCommands) {
    std::string usage(c.usage);
    // A long usage gets its summary on the next line, aligned with the others.
    if (usage.size() < 28)
      out << "  " << usage << std::string(28 - usage.size(), ' ') << c.summary << '\n';
    else
      out << "  " << usage << '\n' << std::string(30, ' ') << c.summary << '\n';
  }
  out << "\n  kelto --help                print this help\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    PrintHelp(std::cerr);
    return 2;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintHelp(std::cout);
    return 0;
  }
  for (const Command& c : kCommands) {
    if (args[0] != c.name) continue;
    kelto::cli::CommandContext ctx{{args.begin() + 1, args.end()}, std::cout, std::cerr};
    if (ctx.args.size() == 1 && (ctx.args[0] == "--help" || ctx.args[0] == "-h")) {
      std::cout << "usage: kelto " << c.usage << "\n" << c.summary << '\n';
      return 0;
    }
    return kelto::cli::RunCommand(c, ctx);
  }
  std::cerr << "kelto: unknown command " << kelto::text::QuotedInput(args[0])
            << " (try kelto --help)\n";
  return 2;
}
