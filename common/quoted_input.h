#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/export.h"

// Outside input quoted back in a message. A field of a file or an argument can be anything:
// megabytes long, or full of terminal escapes. What a message shows of it is cut and made
// printable, so that the message stays one readable line.
namespace kelto::text {

inline constexpr std::size_t kQuotedInputLimit = 80;

// `input` between single quotes, at most kQuotedInputLimit characters of it (a longer one ends in
// "..." after the cut, which never splits a UTF-8 sequence). Control characters, DEL and bytes that
// are not UTF-8 are shown escaped (\n, \t, \x1b, ...); a backslash is doubled.
KELTO_COMMON_API std::string QuotedInput(std::string_view input);

}  // namespace kelto::text
