/*
 * Cuts a settings file down to its filter section, and a section line into its key and items:
 * ReadFilterSection reads the file and keeps FilterSectionLines of it, and LineKey and LineItems
 * then take one kept line at a time.
 */
#include "validation/core/filter_section.h"

#include "common/text_file.h"

namespace kelto::validation {

std::vector<std::string> FilterSectionLines(const std::vector<std::string>& file_lines) {
  // Starting at 1 means a file without a "[过滤]" line has its first line skipped.
  std::size_t first = 1;
  for (std::size_t i = 0; i < file_lines.size(); ++i) {
    if (file_lines[i] == "[过滤]") {
      first = i + 1;
      break;
    }
  }
  std::vector<std::string> lines;
  for (std::size_t i = first; i < file_lines.size() && file_lines[i] != "[容错设置]"; ++i)
    lines.push_back(file_lines[i]);
  return lines;
}

bool ReadFilterSection(const std::filesystem::path& settings_file, std::vector<std::string>& lines,
                       std::string* error) {
  std::vector<std::string> file_lines;
  if (!text::ReadTextFile(settings_file, file_lines, error)) return false;
  lines = FilterSectionLines(file_lines);
  return true;
}

std::string_view LineKey(std::string_view line) { return line.substr(0, line.find('=')); }

std::vector<std::string> LineItems(std::string_view line) {
  std::vector<std::string> items;
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return items;
  std::string item;
  for (char c : line.substr(eq + 1)) {
    // The cast to unsigned keeps the bytes of GBK characters (above 0x7F) inside items; "a; b;;c"
    // gives a, b, c.
    if (c == ';' || static_cast<unsigned char>(c) <= ' ') {
      if (!item.empty()) items.push_back(std::move(item));
      item.clear();
    } else {
      item += c;
    }
  }
  if (!item.empty()) items.push_back(std::move(item));
  return items;
}

}  // namespace kelto::validation
