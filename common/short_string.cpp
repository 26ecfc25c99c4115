/*
 * Converts between UTF-8 or GBK text and the 256-byte ShortString, cutting to 255 data bytes with
 * GbkCutLength and passing UTF-8 through GBK.
 */
#include "common/short_string.h"

#include <cstring>

#include "common/text.h"

namespace kelto {

ShortString ShortString::FromGbk(std::string_view gbk) {
  ShortString s;
  std::size_t n = text::GbkCutLength(gbk, sizeof s.data);
  std::memcpy(s.data, gbk.data(), n);
  s.length = static_cast<std::uint8_t>(n);
  return s;
}

ShortString ShortString::FromUtf8(std::string_view utf8) { return FromGbk(text::Utf8ToGbk(utf8)); }

std::string ShortString::ToUtf8() const { return text::GbkToUtf8(gbk()); }

}  // namespace kelto
