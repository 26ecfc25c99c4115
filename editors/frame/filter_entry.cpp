/*
 * Reads and writes one editor's entry in a line-based settings file: lines of name=items, with
 * items separated by ';' and an optional leading E|lower-upper tolerance item. Reading skips the
 * first line as the header. New entries go before the tolerance section, or at the end. The file
 * functions wrap ReadFilterEntry and PlaceFilterEntry with text-file reading and writing.
 */
#include "editors/frame/filter_entry.h"

#include <system_error>

#include "common/text.h"
#include "common/text_file.h"
#include "editors/frame/delimited_text.h"

namespace kelto::editors {
namespace {

constexpr std::string_view kNewFileHeader = "[过滤]";
constexpr std::string_view kToleranceSection = "[容错设置]";

// The text before the first '='; empty when there is none.
std::string_view NameOf(std::string_view line) {
  const std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view() : line.substr(0, eq);
}

// Only ASCII letters are folded; all other bytes, UTF-8 included, must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Lower bound between the first '|' and the first '-', upper bound after that '-'.
std::optional<ToleranceBand> ParseToleranceItem(std::string_view item) {
  // For E|2-7 the lower bound is 2 and the upper bound is 7; a '-' before the '|' or an unparsable
  // number rejects the item.
  const std::size_t bar = item.find('|');
  const std::size_t dash = item.find('-');
  if (bar == std::string_view::npos || dash == std::string_view::npos || dash < bar) {
    return std::nullopt;
  }
  const std::optional<int> lower = text::ParseDecimal<int>(item.substr(bar + 1, dash - bar - 1));
  const std::optional<int> upper = text::ParseDecimal<int>(item.substr(dash + 1));
  if (!lower || !upper) return std::nullopt;
  return ToleranceBand{true, *lower, *upper};
}

std::string JoinRows(const std::vector<std::string>& rows) {
  std::string joined;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i) joined += ';';
    joined += rows[i];
  }
  return joined;
}

}  // namespace

std::string ToleranceItem(int lower, int upper) {
  return "E|" + std::to_string(lower) + "-" + std::to_string(upper);
}

// Every line from the second on whose name equals the key contributes its items, and a later
// line's band replaces an earlier one's. A leading item containing E| anywhere is taken as the
// band; when it does not parse, it is reported rather than kept as a condition.
FilterEntryContent ReadFilterEntry(const std::vector<std::string>& lines, std::string_view key) {
  FilterEntryContent content;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.find('=') == std::string_view::npos || NameOf(line) != key) continue;
    std::vector<std::string> items = SplitDelimited(line.substr(line.find('=') + 1), ';');
    std::size_t first_condition = 0;
    if (!items.empty() && items.front().find("E|") != std::string::npos) {
      first_condition = 1;
      if (std::optional<ToleranceBand> band = ParseToleranceItem(items.front())) {
        content.band = band;
      } else {
        content.bad_tolerance_items.push_back(items.front());
      }
    }
    for (std::size_t k = first_condition; k < items.size(); ++k)
      content.conditions.push_back(std::move(items[k]));
  }
  return content;
}

void PlaceFilterEntry(std::vector<std::string>& lines, std::string_view key,
                      const ToleranceBand& band, const std::vector<std::string>& conditions) {
  // Replacement uses the first exact name match, and this search includes the header line.
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < lines.size() && !found; ++i)
    if (lines[i].find('=') != std::string::npos && NameOf(lines[i]) == key) found = i;

  // With no conditions the entry is deleted rather than written empty, and only when an exact
  // match exists; the deletion then removes the first line whose name matches ignoring ASCII case.
  if (conditions.empty()) {
    if (!found) return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find('=') != std::string::npos && SameIgnoringCase(NameOf(lines[i]), key)) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
    return;
  }

  // Band on 1..3 with conditions a and b gives key=E|1-3;a;b.
  std::string line(key);
  line += '=';
  if (band.on) line += ToleranceItem(band.lower, band.upper) + ";";
  line += JoinRows(conditions);

  if (found) {
    lines[*found] = std::move(line);
    return;
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i] == kToleranceSection) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), std::move(line));
      return;
    }
  }
  lines.push_back(std::move(line));
}

bool LoadFilterEntryFile(const std::filesystem::path& path, std::string_view key,
                         FilterEntryContent& content, std::string& error) {
  // content is reset first, so a failed read returns it empty.
  content = {};
  std::vector<std::string> lines;
  if (!text::ReadTextFile(path, lines, &error)) return false;
  content = ReadFilterEntry(lines, key);
  return true;
}

bool SaveFilterEntryFile(const std::filesystem::path& path, std::string_view key,
                         const ToleranceBand& band, const std::vector<std::string>& conditions,
                         std::string& error) {
  std::vector<std::string> lines;
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    if (!text::ReadTextFile(path, lines, &error)) return false;
  }
  // An empty file is started like a new one: an entry on its first line could never be read back.
  if (lines.empty()) lines.emplace_back(kNewFileHeader);
  PlaceFilterEntry(lines, key, band, conditions);
  return text::WriteTextFile(path, lines, &error);
}

}  // namespace kelto::editors
