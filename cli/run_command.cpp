#include "cli/run_command.h"

#include <exception>
#include <new>
#include <string>

#include "common/quoted_input.h"

namespace kelto::cli {
namespace {

int Unexpected(const Command& command, CommandContext& ctx, std::string_view what) {
  ctx.err << "kelto " << command.name << ": unexpected error: " << text::QuotedInput(what) << '\n';
  return kExitFailure;
}

}  // namespace

int RunCommand(const Command& command, CommandContext& ctx) {
  int code;
  try {
    code = command.run(ctx);
  } catch (const std::bad_alloc&) {
    return Unexpected(command, ctx, "out of memory");
  } catch (const std::exception& e) {
    return Unexpected(command, ctx, e.what());
  } catch (...) {
    return Unexpected(command, ctx, "unknown exception");
  }
  ctx.out.flush();
  if (!ctx.out) {
    ctx.err << "kelto " << command.name << ": cannot write the output\n";
    return kExitFailure;
  }
  return code;
}

}  // namespace kelto::cli
