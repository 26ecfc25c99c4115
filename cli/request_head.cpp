/*
 * JudgeRequestHead cuts the received bytes at the first blank line. While the head is still
 * arriving it only enforces the byte and header-line caps. Once the head is whole it checks each
 * header line, Content-Length, Transfer-Encoding and stray line feeds. The helpers compare header
 * names without case and trim spaces and tabs.
 */
#include "cli/request_head.h"

#include <algorithm>

namespace kelto::cli {
namespace {

// Only ASCII A-Z is lowered; every other byte passes unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only `name` is lowered, so `wanted` must be given in lower case: "Content-Length" matches
// "content-length".
bool NameIs(std::string_view name, std::string_view wanted) {
  return name.size() == wanted.size() && std::equal(name.begin(), name.end(), wanted.begin(),
                                                    [](char a, char b) { return Lower(a) == b; });
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

HeadVerdict JudgeRequestHead(std::string_view received) {
  const std::size_t end = received.find("\r\n\r\n");
  const std::string_view head =
      end == std::string_view::npos ? received : received.substr(0, end + 2);
  if (head.size() > kMaxRequestHeadBytes) return HeadVerdict::kTooLarge;
  // The request line and the header lines, each ended by CR LF.
  int lines = 0;
  bool body = false;
  std::size_t from = 0;
  for (std::size_t eol; (eol = head.find("\r\n", from)) != std::string_view::npos; from = eol + 2) {
    // The first line is the request line and does not count against the header cap.
    if (++lines == 1) continue;
    if (lines - 1 > kMaxRequestHeaderLines) return HeadVerdict::kTooLarge;
    // Until the blank line arrives only the caps are checked, so a line that may still be growing
    // is never parsed.
    if (end == std::string_view::npos) continue;  // judged once the head is whole
    const std::string_view line = head.substr(from, eol - from);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return HeadVerdict::kMalformed;
    const std::string_view name = Trimmed(line.substr(0, colon));
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (NameIs(name, "content-length")) {
      if (value.empty() ||
          !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return HeadVerdict::kMalformed;
      // A value of zeros only, such as "0" or "000", announces no body; "12" or "010" does.
      body = body || value.find_first_not_of('0') != std::string_view::npos;
    } else if (NameIs(name, "transfer-encoding")) {
      body = true;
    }
  }
  // A head without a blank line that is still under both caps waits for more bytes.
  if (end == std::string_view::npos) return HeadVerdict::kIncomplete;
  // A line feed without its carriage return would split lines differently for the library that
  // reads the head next.
  for (std::size_t i = 0; i < head.size(); ++i)
    if (head[i] == '\n' && (i == 0 || head[i - 1] != '\r')) return HeadVerdict::kMalformed;
  return body ? HeadVerdict::kHasBody : HeadVerdict::kComplete;
}

}  // namespace kelto::cli
