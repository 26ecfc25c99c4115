#include "workbench/update/draw_file.h"

#include <charconv>
#include <unordered_map>

#include "common/text.h"

namespace kelto {
namespace {

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

int Number(std::string_view digits) {
  int n = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return n;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  if (line.find(',') != std::string_view::npos) {
    std::size_t start = 0;
    while (true) {
      const std::size_t comma = line.find(',', start);
      fields.push_back(text::Trim(line.substr(start, comma - start)));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    return fields;
  }
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    if (end > i) fields.push_back(line.substr(i, end - i));
    i = end;
  }
  return fields;
}

bool HasDigit(std::string_view s) {
  for (char c : s)
    if (c >= '0' && c <= '9') return true;
  return false;
}

std::string Shown(std::string_view field) { return "'" + std::string(field) + "'"; }

}  // namespace

bool IsDrawDate(std::string_view date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
  const std::string_view y = date.substr(0, 4), m = date.substr(5, 2), d = date.substr(8, 2);
  if (!AllDigits(y) || !AllDigits(m) || !AllDigits(d)) return false;
  const int year = Number(y), month = Number(m), day = Number(d);
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

DrawFile ParseDrawFile(std::string_view text) {
  DrawFile file;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
  std::unordered_map<std::int64_t, std::size_t> seen;              // issue -> index in draws
  auto fail = [&file](int line, std::string message) {
    file.error_line = line;
    file.error = std::move(message);
    return file;
  };
  int number = 0;
  bool first = true;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text::Trim(text.substr(pos, end - pos));
    pos = end + 1;
    ++number;
    if (line.empty()) continue;
    const bool header = first && !HasDigit(line);
    first = false;
    if (header) continue;

    const std::vector<std::string_view> f = Fields(line);
    if (f.size() < 2 || f.size() > 3)
      return fail(number,
                  "expected issue,result,date but found " + std::to_string(f.size()) + " field(s)");
    DrawLine draw;
    draw.line = number;
    if (!AllDigits(f[0]) || f[0].size() > 18)
      return fail(number, "issue " + Shown(f[0]) + " is not a whole number");
    std::from_chars(f[0].data(), f[0].data() + f[0].size(), draw.issue);
    if (draw.issue <= 0) return fail(number, "issue " + Shown(f[0]) + " is not a whole number");
    if (f[1].size() != 3 || !AllDigits(f[1]))
      return fail(number, "result " + Shown(f[1]) + " is not exactly three digits");
    draw.result = std::string(f[1]);
    if (f.size() == 3 && !f[2].empty()) {
      if (!IsDrawDate(f[2]))
        return fail(number, "date " + Shown(f[2]) + " is not a YYYY-MM-DD date");
      draw.date = std::string(f[2]);
    }
    auto [it, added] = seen.try_emplace(draw.issue, file.draws.size());
    if (!added) {
      const DrawLine& before = file.draws[it->second];
      if (before.result != draw.result || before.date != draw.date)
        return fail(number, "issue " + std::string(f[0]) + " is already given on line " +
                                std::to_string(before.line) + " with another draw");
      continue;
    }
    file.draws.push_back(std::move(draw));
  }
  return file;
}

}  // namespace kelto
