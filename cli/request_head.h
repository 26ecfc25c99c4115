#pragma once

#include <cstddef>
#include <string_view>

// The head of an HTTP request as the draw server takes it, judged on the bytes received so far.
// The service's requests are a GET or HEAD line and a handful of headers: anything bigger, or
// announcing a body, is answered at once instead of being read.
namespace kelto::cli {

inline constexpr std::size_t kMaxRequestHeadBytes = 8192;
inline constexpr int kMaxRequestHeaderLines = 32;

enum class HeadVerdict {
  kIncomplete,  // no blank line yet, and still within the caps
  kComplete,    // a whole head, without a body
  kTooLarge,    // over the byte or the line cap: 431
  kHasBody,     // a Content-Length above 0 or a Transfer-Encoding: 413
  kMalformed,   // a header line without a colon, a line feed without a carriage return, or a
                // Content-Length that is no number: 400
};

HeadVerdict JudgeRequestHead(std::string_view received);

}  // namespace kelto::cli
