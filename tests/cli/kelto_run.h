#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/run_command.h"

// One run of the `kelto` command line in-process, as the program's main runs it.
namespace kelto::cli {

struct KeltoRun {
  int code;
  std::string out, err;
};

inline KeltoRun Kelto(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunCommandLine(args, out, err);
  return {code, out.str(), err.str()};
}

// The same, with the command's name before its arguments.
inline KeltoRun Kelto(const std::string& command, std::vector<std::string> args) {
  args.insert(args.begin(), command);
  return Kelto(args);
}

}  // namespace kelto::cli
