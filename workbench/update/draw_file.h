#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A draw-history file: one draw per line, "issue,result,date". Fields are separated by commas, or
// else by tabs and blanks; the date ("YYYY-MM-DD") may be left out or empty. A first line without
// any digit is a header and is skipped, as are empty lines.
namespace kelto {

// One draw of the file, packed small: a history of millions of lines is held while it is checked.
class DrawLine {
 public:
  DrawLine() = default;
  // `result`: three digits; `date`: "YYYY-MM-DD" or empty, both already checked.
  DrawLine(std::int64_t issue, std::string_view result, std::string_view date, int line);

  std::int64_t issue = 0;
  int line = 0;  // 1-based line of the file

  std::string_view result() const { return {digits_.data(), digits_.size()}; }
  std::string date() const;  // "YYYY-MM-DD" or empty
  bool has_date() const { return date_ != 0; }
  bool SameDraw(const DrawLine& other) const {
    return digits_ == other.digits_ && date_ == other.date_;
  }

 private:
  std::array<char, 3> digits_{};
  std::uint32_t date_ = 0;  // YYYYMMDD; 0 when the line gave none
};

struct DrawFile {
  std::vector<DrawLine> draws;  // in file order
  int error_line = 0;           // the first malformed line; 0 when the file is sound
  std::string error;            // what is wrong with it

  bool ok() const { return error_line == 0; }
};

// A line longer than this cannot be a draw; it is malformed without being looked at further.
inline constexpr std::size_t kMaxDrawLineBytes = 4096;

// Reads a draw file line by line, so that the whole text never has to be in memory. Lines are fed
// without their LF; feeding stops making sense once AddLine returned false (a malformed line).
class DrawFileParser {
 public:
  bool AddLine(std::string_view line);
  // Checks the repeated issues and hands the result over: the first malformed line, whether a
  // malformed field or an issue given again with another draw; else every draw once, in file order.
  DrawFile Finish();

 private:
  bool Fail(std::string message);

  DrawFile file_;
  int number_ = 0;
  bool first_ = true;
};

// Reads the whole text; stops at the first malformed line (then `draws` is incomplete and must not
// be used). A line repeating an issue with another result or date is malformed too.
DrawFile ParseDrawFile(std::string_view text);

// The same from a file, read in pieces. False, with the reason in `error`, when the file cannot be
// read (a folder, no permission); a file that reads but is malformed is reported in `file`.
bool ReadDrawFile(const std::filesystem::path& path, DrawFile& file, std::string& error);

// Whether `date` is a real calendar date written "YYYY-MM-DD".
bool IsDrawDate(std::string_view date);

}  // namespace kelto
