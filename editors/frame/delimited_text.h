#pragma once

#include <string>
#include <string_view>
#include <vector>

// The item splitting the editors share for settings values and condition lists: items are separated
// by `delimiter`, and blanks and control characters separate items too and are dropped; a piece in
// double quotes is one item (a doubled quote inside stands for one quote). Empty items are dropped,
// since no editor writes an empty condition.
namespace kelto::editors {

std::vector<std::string> SplitDelimited(std::string_view text, char delimiter);

// A list row as the row parsers read it: at most its first 255 bytes in GBK, cut at a character.
std::string RowTextForParsing(std::string_view row);

}  // namespace kelto::editors
