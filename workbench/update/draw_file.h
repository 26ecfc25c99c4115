#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A draw-history file: one draw per line, "issue,result,date". Fields are separated by commas, or
// else by tabs and blanks; the date ("YYYY-MM-DD") may be left out or empty. A first line without
// any digit is a header and is skipped, as are empty lines.
namespace kelto {

struct DrawLine {
  std::int64_t issue = 0;
  std::string result;  // three digits
  std::string date;    // "YYYY-MM-DD" or empty
  int line = 0;        // 1-based line of the file
};

struct DrawFile {
  std::vector<DrawLine> draws;  // in file order
  int error_line = 0;           // the first malformed line; 0 when the file is sound
  std::string error;            // what is wrong with it

  bool ok() const { return error_line == 0; }
};

// Reads the whole text; stops at the first malformed line (then `draws` is incomplete and must not
// be used). A line repeating an issue with another result or date is malformed too.
DrawFile ParseDrawFile(std::string_view text);

// Whether `date` is a real calendar date written "YYYY-MM-DD".
bool IsDrawDate(std::string_view date);

}  // namespace kelto
