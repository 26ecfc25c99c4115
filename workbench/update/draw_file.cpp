/*
 * Parses a draw-history text into compact DrawLine records line by line, either from a string or
 * from a file read in pieces of 1 MiB. DrawFileParser holds the state shared across calls: the
 * DrawFile being filled, the current line number, and whether a header may still come. AddLine
 * checks each line and records the first failure. Finish then looks for repeated issues, reports
 * the earlier of the two kinds of error, and on success drops every repeat. ParseDrawFile and
 * ReadDrawFile both end with Finish.
 */
#include "workbench/update/draw_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "common/quoted_input.h"
#include "common/text.h"

namespace kelto {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// An empty field does not count as digits, so an empty issue or result fails its check.
bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The callers pass digits that are already checked; if parsing failed, the result would stay 0.
int Number(std::string_view digits) {
  int n = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return n;
}

// At most four fields are kept: a fourth already makes the line malformed, and a line of thousands
// of separators must not become thousands of fields.
constexpr std::size_t kMaxFields = 4;

// `n` counts every field, even past kMaxFields, so the caller sees the real count: "1,2,3,4,5"
// returns 5 with four fields stored. Once a comma is present, only commas separate fields and
// empty fields count ("1,123," gives 3). Splitting on blanks and tabs skips runs of them, so it
// yields no empty fields.
std::size_t Fields(std::string_view line, std::string_view (&fields)[kMaxFields]) {
  std::size_t n = 0;
  auto add = [&](std::string_view field) {
    if (n < kMaxFields) fields[n] = field;
    ++n;
  };
  if (line.find(',') != std::string_view::npos) {
    std::size_t start = 0;
    while (true) {
      const std::size_t comma = line.find(',', start);
      // On the last field `comma` is npos, so `comma - start` wraps to a huge value and substr
      // takes the rest of the line.
      add(text::Trim(line.substr(start, comma - start)));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    return n;
  }
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    if (end > i) add(line.substr(i, end - i));
    i = end;
  }
  return n;
}

bool HasDigit(std::string_view s) {
  for (char c : s)
    if (c >= '0' && c <= '9') return true;
  return false;
}

}  // namespace

DrawLine::DrawLine(std::int64_t issue_number, std::string_view result, std::string_view date,
                   int line_number)
    : issue(issue_number), line(line_number) {
  // Copies at most three characters; any missing ones stay zero, though checked input always has
  // exactly three.
  std::copy_n(result.begin(), std::min<std::size_t>(result.size(), 3), digits_.begin());
  // Packs the date as year*10000 + month*100 + day; a missing date leaves date_ at 0.
  if (date.size() == 10)
    date_ = static_cast<std::uint32_t>(Number(date.substr(0, 4)) * 10000 +
                                       Number(date.substr(5, 2)) * 100 + Number(date.substr(8, 2)));
}

std::string DrawLine::date() const {
  if (date_ == 0) return {};
  char text[16];
  // Unpacks the same YYYYMMDD layout that the constructor builds.
  const unsigned y = date_ / 10000, m = date_ / 100 % 100, d = date_ % 100;
  std::snprintf(text, sizeof text, "%04u-%02u-%02u", y, m, d);
  return text;
}

bool IsDrawDate(std::string_view date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
  const std::string_view y = date.substr(0, 4), m = date.substr(5, 2), d = date.substr(8, 2);
  if (!AllDigits(y) || !AllDigits(m) || !AllDigits(d)) return false;
  const int year = Number(y), month = Number(m), day = Number(d);
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The Gregorian rule: divisible by 4 but not by 100, or divisible by 400.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool DrawFileParser::Fail(std::string message) {
  file_.error_line = number_;
  file_.error = std::move(message);
  return false;
}

bool DrawFileParser::AddLine(std::string_view raw) {
  // After the first failure, every later line is refused without counting it, so error_line keeps
  // pointing at the failed line.
  if (!file_.ok()) return false;
  ++number_;
  // The byte order mark is stripped only from the first physical line.
  if (number_ == 1 && raw.starts_with(kByteOrderMark)) raw.remove_prefix(kByteOrderMark.size());
  // The length is checked before trimming, so leading and trailing blanks count too.
  if (raw.size() > kMaxDrawLineBytes)
    return Fail("the line is longer than " + std::to_string(kMaxDrawLineBytes) + " bytes");
  const std::string_view line = text::Trim(raw);
  if (line.empty()) return true;
  // Only the first non-empty line can be a header; blank lines before it return early and keep
  // `first_` set.
  const bool header = first_ && !HasDigit(line);
  first_ = false;
  if (header) return true;

  std::string_view f[kMaxFields];
  const std::size_t count = Fields(line, f);
  if (count < 2 || count > 3)
    return Fail("expected issue,result,date but found " + std::to_string(count) + " field(s)");
  std::int64_t issue = 0;
  // At most 18 digits always fit in int64, so from_chars cannot overflow.
  if (!AllDigits(f[0]) || f[0].size() > 18)
    return Fail("issue " + text::QuotedInput(f[0]) + " is not a whole number");
  std::from_chars(f[0].data(), f[0].data() + f[0].size(), issue);
  // An issue of all zeros parses to 0 and is refused.
  if (issue <= 0) return Fail("issue " + text::QuotedInput(f[0]) + " is not a whole number");
  if (f[1].size() != 3 || !AllDigits(f[1]))
    return Fail("result " + text::QuotedInput(f[1]) + " is not exactly three digits");
  std::string_view date;
  // An empty third field, as from a trailing comma, means no date.
  if (count == 3 && !f[2].empty()) {
    if (!IsDrawDate(f[2]))
      return Fail("date " + text::QuotedInput(f[2]) + " is not a YYYY-MM-DD date");
    date = f[2];
  }
  file_.draws.emplace_back(issue, f[1], date, number_);
  return true;
}

DrawFile DrawFileParser::Finish() {
  // Repeated issues, found by sorting positions rather than with a map: four bytes per draw. Each
  // repetition is held against the first line that gave the issue.
  std::vector<std::uint32_t> order(file_.draws.size());
  // Positions are sorted by issue, then by position, so within each issue the earliest line comes
  // first.
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  const std::vector<DrawLine>& draws = file_.draws;
  std::sort(order.begin(), order.end(), [&draws](std::uint32_t a, std::uint32_t b) {
    return draws[a].issue != draws[b].issue ? draws[a].issue < draws[b].issue : a < b;
  });
  int conflict_line = 0;
  std::string conflict;
  std::vector<bool> repeated(draws.size(), false);
  for (std::size_t k = 1; k < order.size(); ++k) {
    const DrawLine& first = draws[order[k - 1]];
    const DrawLine& again = draws[order[k]];
    if (again.issue != first.issue) continue;
    // Overwriting order[k] makes the next step compare against the group's first line, not against
    // the previous repeat.
    order[k] = order[k - 1];  // every later repetition is compared with the first line
    // The address difference recovers the draw's index in file order.
    repeated[&again - draws.data()] = true;
    // Among all conflicting repeats, the one with the smallest line number is reported.
    if (!again.SameDraw(first) && (conflict_line == 0 || again.line < conflict_line)) {
      conflict_line = again.line;
      conflict = "issue " + std::to_string(again.issue) + " is already given on line " +
                 std::to_string(first.line) + " with another draw";
    }
  }
  // A conflict replaces a field error only when its line comes first.
  if (conflict_line != 0 && (file_.ok() || conflict_line < file_.error_line)) {
    file_.error_line = conflict_line;
    file_.error = std::move(conflict);
  }
  // Repeats are dropped only on success, keeping each issue's first line and file order.
  if (file_.ok()) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < file_.draws.size(); ++i)
      if (!repeated[i]) file_.draws[kept++] = file_.draws[i];
    file_.draws.resize(kept);
  }
  // file_ is moved out, so the parser must not be used afterwards.
  return std::move(file_);
}

DrawFile ParseDrawFile(std::string_view text) {
  DrawFileParser parser;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    if (!parser.AddLine(text.substr(pos, end - pos))) break;
    // A last line without LF ends the loop with pos past the end, and a trailing LF causes no
    // extra empty line.
    pos = end + 1;
  }
  return parser.Finish();
}

bool ReadDrawFile(const std::filesystem::path& path, DrawFile& file, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat st {};
  // A folder may open read-only, so it is refused here; if fstat fails, reading just goes on.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    error = "it is a folder";
    return false;
  }
  DrawFileParser parser;
  std::string pending;  // the start of a line whose end is in the next piece
  // One buffer is reused for every read, so memory stays bounded whatever the file size.
  std::string buffer(1 << 20, '\0');
  bool going = true;
  while (going) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0) {
      // A read interrupted by a signal is retried.
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    std::string_view piece(buffer.data(), static_cast<std::size_t>(n));
    // Each complete line is fed straight from the buffer, or joined with the part left over from
    // the previous piece.
    for (std::size_t nl; going && (nl = piece.find('\n')) != std::string_view::npos;) {
      if (pending.empty()) {
        going = parser.AddLine(piece.substr(0, nl));
      } else {
        pending.append(piece.substr(0, nl));
        going = parser.AddLine(pending);
        pending.clear();
      }
      piece.remove_prefix(nl + 1);
    }
    // A line without end that has grown past any draw is fed as it is, cut: it is malformed anyway.
    if (going && pending.size() + piece.size() > kMaxDrawLineBytes) {
      // Keeping kMaxDrawLineBytes + 1 bytes ensures that AddLine sees the line as too long and
      // fails.
      pending.append(piece.substr(0, kMaxDrawLineBytes + 1));
      going = parser.AddLine(pending);
      pending.clear();
    } else if (going) {
      pending.append(piece);
    }
  }
  ::close(fd);
  // Feeds a final line that had no LF.
  if (going && !pending.empty()) parser.AddLine(pending);
  file = parser.Finish();
  // True means only that the file was read; whether it parsed must be checked with file.ok().
  return true;
}

}  // namespace kelto
