#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The part of a settings file the validation reads: the lines after the first line that is exactly
// "[过滤]", up to the first line after it that is exactly "[容错设置]" (or to the end). A file
// without "[过滤]" is read from its second line on. Each line is "family key=items".
namespace kelto::validation {

std::vector<std::string> FilterSectionLines(const std::vector<std::string>& file_lines);

// Reads a GBK settings file and keeps its filter section. False (with the reason) when the file
// cannot be read.
bool ReadFilterSection(const std::filesystem::path& settings_file, std::vector<std::string>& lines,
                       std::string* error = nullptr);

// A settings line's items: the text after the first "=", cut at ";" and at every blank or control
// character, empty pieces dropped. The key is the text before the first "=" (all of a line without
// one, which then has no items).
std::string_view LineKey(std::string_view line);
std::vector<std::string> LineItems(std::string_view line);

}  // namespace kelto::validation
