#include "cli/run_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace kelto::cli {
namespace {

int Throws(CommandContext&) { throw std::runtime_error("boom\x1b[2J"); }
int ThrowsAnything(CommandContext&) { throw 42; }
int Writes(CommandContext& ctx) {
  ctx.out << "123\r\n";
  return 0;
}

// What a command did not handle is one line on stderr and exit 1, never an abort.
TEST(RunCommandTest, AnExceptionBecomesOneLineAndExitOne) {
  const struct {
    Command command;
    const char* says;
  } cases[] = {
      {{"import", "", "", Throws}, "kelto import: unexpected error: 'boom\\x1b[2J'\n"},
      {{"filter", "", "", ThrowsAnything}, "kelto filter: unexpected error: 'unknown exception'\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    CommandContext ctx{{}, out, err};
    EXPECT_EQ(RunCommand(c.command, ctx), 1);
    EXPECT_EQ(err.str(), c.says);
  }
}

// Output that could not be written is a failure, not a success.
TEST(RunCommandTest, OutputThatCannotBeWrittenIsExitOne) {
  std::ostringstream err;
  std::ostream lost(nullptr);  // no buffer: every write fails, as on a full disk
  CommandContext ctx{{}, lost, err};
  EXPECT_EQ(RunCommand({"filter", "", "", Writes}, ctx), 1);
  EXPECT_EQ(err.str(), "kelto filter: cannot write the output\n");

  std::ostringstream out;
  CommandContext fine{{}, out, err};
  EXPECT_EQ(RunCommand({"filter", "", "", Writes}, fine), 0);
  EXPECT_EQ(out.str(), "123\r\n");
}

}  // namespace
}  // namespace kelto::cli
