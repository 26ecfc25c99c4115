#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The bets file of `kelto filter --bets` and `kelto prize --bets`, read by the workbench's own
// scheme reader so that the commands and the window agree on which lines are bets.
namespace kelto::cli {

// "'file': reason" from a file error "file: reason", with the file quoted as input is.
std::string FileError(const std::string& file, const std::string& error);

// The bets of `file` in file order. Lines that are not three-digit bets are left out and their
// count is told on `err`; nullopt (told on `err`) when the file cannot be read. `command` names the
// command in the messages ("filter").
std::optional<std::vector<std::string>> ReadBetsFile(const std::string& command,
                                                     const std::string& file, std::ostream& err);

}  // namespace kelto::cli
