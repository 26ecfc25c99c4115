// kelto: the workbench's headless command-line tool.
#include <iostream>
#include <string>
#include <vector>

#include "cli/run_command.h"

int main(int argc, char** argv) {
  return kelto::cli::RunCommandLine({argv + 1, argv + argc}, std::cout, std::cerr);
}
