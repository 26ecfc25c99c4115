#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Small parsing steps shared by the line tests. Positions count GBK bytes (a Chinese character is
// two), because the condition lines come from GBK files; the texts themselves are UTF-8.
namespace kelto::condition {

// The rest of `line` after `gbk_bytes` GBK bytes (a character cut in half is skipped whole).
std::string_view SkipGbk(std::string_view line, std::size_t gbk_bytes);

// `text` without one leading ":" (when it starts with one).
std::string_view SkipOneColon(std::string_view text);

// The ASCII character at 0-based GBK byte position `gbk_pos`, or '\0' when that byte belongs to a
// Chinese character or lies past the end.
char GbkByteAt(std::string_view line, std::size_t gbk_pos);

// `text` split at `separator`. A trailing separator gives an empty last value; an empty text gives
// no values at all (an empty list, not one empty value).
std::vector<std::string_view> SplitList(std::string_view text, char separator = ',');

// A decimal integer made only of digits (no sign, not empty) that fits an int; false otherwise.
bool ParseDecimal(std::string_view text, int& value);

// Like ParseDecimal, but a leading "-" or "+" is accepted.
bool ParseSignedDecimal(std::string_view text, int& value);

// Whether `text` contains `part`.
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace kelto::condition
