#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/export.h"

namespace kelto {

// The counted string that crosses module boundaries and fills shared-memory fields: one length byte
// and up to 255 GBK bytes. Longer text is cut at 255 bytes, never inside a two-byte character.
struct ShortString {
  std::uint8_t length = 0;
  char data[255] = {};

  // From raw GBK bytes.
  KELTO_COMMON_API static ShortString FromGbk(std::string_view gbk);
  // From UTF-8 text (converted to GBK first).
  KELTO_COMMON_API static ShortString FromUtf8(std::string_view utf8);

  std::string_view gbk() const { return std::string_view(data, length); }
  KELTO_COMMON_API std::string ToUtf8() const;
};
static_assert(sizeof(ShortString) == 256, "a counted string is exactly 256 bytes");

}  // namespace kelto
