#include "engine/condition_parse.h"

#include <limits>

#include "common/text.h"

namespace kelto::condition {

std::string_view SkipGbk(std::string_view line, std::size_t gbk_bytes) {
  return line.substr(text::Utf8OffsetOfGbk(line, gbk_bytes));
}

std::string_view SkipOneColon(std::string_view text) {
  if (!text.empty() && text.front() == ':') text.remove_prefix(1);
  return text;
}

char GbkByteAt(std::string_view line, std::size_t gbk_pos) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < line.size();) {
    unsigned char lead = static_cast<unsigned char>(line[i]);
    if (width == gbk_pos) return lead < 0x80 ? line[i] : '\0';
    width += lead < 0x80 ? 1 : 2;
    if (width > gbk_pos) return '\0';
    i += text::Utf8SequenceLength(lead);
  }
  return '\0';
}

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
  std::vector<std::string_view> values;
  if (text.empty()) return values;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      values.push_back(text.substr(start));
      return values;
    }
    values.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool ParseDecimal(std::string_view text, int& value) {
  if (text.empty()) return false;
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > std::numeric_limits<int>::max()) return false;
  }
  value = static_cast<int>(v);
  return true;
}

bool ParseSignedDecimal(std::string_view text, int& value) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (!ParseDecimal(text, value)) return false;
  if (negative) value = -value;
  return true;
}

}  // namespace kelto::condition
