#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "common/export.h"

// The text layer. Inside the program every text is UTF-8; every byte that crosses the program's
// edge (files, counted strings, shared memory, the report) is GBK. Conversion happens here and
// nowhere else.
namespace kelto::text {

// UTF-8 to GBK. A character GBK cannot hold becomes '?'; invalid UTF-8 bytes become '?' one by one.
KELTO_COMMON_API std::string Utf8ToGbk(std::string_view utf8);

// GBK to UTF-8. An undecodable byte (or a lead byte without its trail) becomes U+FFFD.
KELTO_COMMON_API std::string GbkToUtf8(std::string_view gbk);

// Byte length of one UTF-8 sequence starting with `lead` (1 for a stray or invalid byte).
KELTO_COMMON_API std::size_t Utf8SequenceLength(unsigned char lead);

// Width of a UTF-8 text in GBK bytes: 1 for ASCII, 2 for every other character. Condition-line
// parsers count positions in these units, because the files they come from are GBK.
KELTO_COMMON_API std::size_t GbkWidth(std::string_view utf8);

// The UTF-8 byte offset reached after skipping `gbk_bytes` GBK bytes from the start of `utf8`. A
// character that would be cut in half counts as skipped whole; past the end the text's size is
// returned.
KELTO_COMMON_API std::size_t Utf8OffsetOfGbk(std::string_view utf8, std::size_t gbk_bytes);

// Byte-position copy in GBK units (0-based start, as many as `gbk_count` GBK bytes), on UTF-8 text.
// Never splits a character; a start or end inside a character moves past that character.
KELTO_COMMON_API std::string_view GbkMid(std::string_view utf8, std::size_t gbk_start,
                                         std::size_t gbk_count = std::string_view::npos);

// Length in bytes of the longest prefix of a GBK byte string of at most `max_bytes` that ends on a
// character boundary (a byte of 0x81..0xFE starts a two-byte character).
KELTO_COMMON_API std::size_t GbkCutLength(std::string_view gbk, std::size_t max_bytes);

// Blanks and control characters (<= ' ') trimmed at both ends, like the product's Trim.
KELTO_COMMON_API std::string_view Trim(std::string_view text);

// The pieces between the separators, empty ones included: "a;;b" gives "a", "", "b", and "" gives
// one empty piece. The pieces view `text`.
KELTO_COMMON_API std::vector<std::string_view> Split(std::string_view text, char separator);

// A whole decimal number and nothing else: an optional sign ('+' or '-') and at least one digit,
// no blanks, no separators, no fraction. Nothing for any other text, for a minus on an unsigned
// type, or for a value outside T's range. Inline, since the filter engine parses with it.
template <typename T = std::int64_t>
std::optional<T> ParseDecimal(std::string_view text) {
  static_assert(std::is_integral_v<T>);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace kelto::text
