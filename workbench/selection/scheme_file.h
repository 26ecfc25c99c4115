#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Bet-scheme files (.txt, .kpx): one bet per line, exactly the text of the bet column, GBK with
// CR LF, nothing else in the file. The workbench's scheme commands and the group-selection editor
// both read and write them.
namespace kelto {

// The file's lines in file order, empty lines included. False with `error` set when the file
// cannot be read.
bool ReadSchemeFile(const std::filesystem::path& path, std::vector<std::string>& bets,
                    std::string& error);

// Writes the bets one per line, replacing the file. False with `error` set on failure.
bool WriteSchemeFile(const std::filesystem::path& path, const std::vector<std::string>& bets,
                     std::string& error);

}  // namespace kelto
