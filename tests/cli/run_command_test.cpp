#include "cli/run_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace kelto::cli {
namespace {

int Throws(const ParsedOptions&, CommandContext&) { throw std::runtime_error("boom\x1b[2J"); }
int ThrowsAnything(const ParsedOptions&, CommandContext&) { throw 42; }
int AsksForAnUndeclaredOption(const ParsedOptions& options, CommandContext&) {
  return options.Has("dbb") ? 0 : 3;
}
int Writes(const ParsedOptions&, CommandContext& ctx) {
  ctx.out << "123\n";
  return 0;
}

// What a command did not handle is one line on stderr and exit 1, never an abort; a misspelt
// option name in a command's logic is such a fault, not an option "not given".
TEST(RunCommandTest, AnExceptionBecomesOneLineAndExitOne) {
  const struct {
    Command command;
    const char* says;
  } cases[] = {
      {{.name = "import", .run = Throws}, "kelto import: unexpected error: 'boom\\x1b[2J'\n"},
      {{.name = "filter", .run = ThrowsAnything},
       "kelto filter: unexpected error: 'unknown exception'\n"},
      {{.name = "stats", .shared = kDatabaseOptions, .run = AsksForAnUndeclaredOption},
       "kelto stats: unexpected error: 'option --dbb is not declared by the command'\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    CommandContext ctx{out, err};
    EXPECT_EQ(RunCommand(c.command, {}, ctx), 1);
    EXPECT_EQ(err.str(), c.says);
  }
}

// Output that could not be written is a failure, not a success.
TEST(RunCommandTest, OutputThatCannotBeWrittenIsExitOne) {
  const Command writes{.name = "filter", .run = Writes};
  std::ostringstream err;
  std::ostream lost(nullptr);  // no buffer: every write fails, as on a full disk
  CommandContext ctx{lost, err};
  EXPECT_EQ(RunCommand(writes, {}, ctx), 1);
  EXPECT_EQ(err.str(), "kelto filter: cannot write the output\n");

  std::ostringstream out;
  CommandContext fine{out, err};
  EXPECT_EQ(RunCommand(writes, {}, fine), 0);
  EXPECT_EQ(out.str(), "123\n");
}

}  // namespace
}  // namespace kelto::cli
