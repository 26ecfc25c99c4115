/*
 * Shared parsing helpers for condition lines, which are UTF-8 text measured in GBK byte positions.
 * An ASCII character counts as one byte and any other character as two. Decimal parsing rejects a
 * leading sign unless the signed variant is used.
 */
#include "engine/condition_parse.h"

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
    // Walks the UTF-8 sequences while counting GBK width. For "大1", position 2 reaches '1', while
    // position 1 falls inside 大 and gives '\0'.
    if (width == gbk_pos) return lead < 0x80 ? line[i] : '\0';
    width += lead < 0x80 ? 1 : 2;
    if (width > gbk_pos) return '\0';
    i += text::Utf8SequenceLength(lead);
  }
  return '\0';
}

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
  if (text.empty()) return {};
  return text::Split(text, separator);
}

bool ParseDecimal(std::string_view text, int& value) {
  // The condition grammar writes bare digits: no sign.
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  const std::optional<int> parsed = text::ParseDecimal<int>(text);
  // On failure `value` keeps what it held before.
  if (parsed) value = *parsed;
  return parsed.has_value();
}

bool ParseSignedDecimal(std::string_view text, int& value) {
  const std::optional<int> parsed = text::ParseDecimal<int>(text);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

}  // namespace kelto::condition
