/*
 * Quotes outside input for messages. The loop copies whole multi-byte UTF-8 sequences and escapes
 * control bytes, DEL, backslash and stray high bytes through AppendEscaped, counting each of these
 * as one shown character.
 */
#include "common/quoted_input.h"

#include "common/text.h"

namespace kelto::text {
namespace {

void AppendEscaped(unsigned char c, std::string& out) {
  switch (c) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\\':
      out += "\\\\";
      return;
    default:
      break;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  // Two lowercase hex digits, so 0x1B becomes \x1b.
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

// A whole, well-formed UTF-8 sequence of more than one byte starting at `i`, or 0.
std::size_t MultiByteSequence(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  // 0xC0, 0xC1 and leads above 0xF4 never start a valid sequence, so such bytes are escaped one by
  // one.
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const std::size_t n = Utf8SequenceLength(lead);
  if (n < 2 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

}  // namespace

std::string QuotedInput(std::string_view input) {
  std::string out = "'";
  std::size_t shown = 0;
  std::size_t i = 0;
  while (i < input.size() && shown < kQuotedInputLimit) {
    const auto c = static_cast<unsigned char>(input[i]);
    if (c >= 0x80) {
      if (const std::size_t n = MultiByteSequence(input, i)) {
        out.append(input.substr(i, n));
        i += n;
      } else {
        AppendEscaped(c, out);
        ++i;
      }
    } else {
      if (c < ' ' || c == 0x7F || c == '\\')
        AppendEscaped(c, out);
      else
        out += static_cast<char>(c);
      ++i;
    }
    ++shown;
  }
  // Only input left unread after the limit gets the ellipsis, so an input of exactly 80 characters
  // shows none.
  if (i < input.size()) out += "...";
  out += '\'';
  return out;
}

}  // namespace kelto::text
