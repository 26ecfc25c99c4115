// The draw server's judgement of a request head, on whatever bytes a client sends: it must never
// pass a head over the caps, one split into lines otherwise than by CR LF, or one that announces a
// body.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/request_head.h"

namespace {

// Lowers only ASCII A to Z in `a`, so `lower` must already be lowercase; different lengths never
// match.
bool EqualsIgnoringCase(std::string_view a, std::string_view lower) {
  if (a.size() != lower.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (c != lower[i]) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kelto::cli::HeadVerdict;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const HeadVerdict verdict = kelto::cli::JudgeRequestHead(bytes);
  // The first blank line ends the head, so a verdict of kIncomplete while one exists is wrong.
  const std::size_t end = bytes.find("\r\n\r\n");
  if (verdict == HeadVerdict::kIncomplete && end != std::string_view::npos) __builtin_trap();
  if (verdict != HeadVerdict::kComplete) return 0;
  // The head, counted through its closing CR LF CR LF, may pass kMaxRequestHeadBytes by at most
  // two bytes.
  if (end == std::string_view::npos || end + 4 > kelto::cli::kMaxRequestHeadBytes + 2)
    __builtin_trap();
  // The last header line keeps its CR LF, so every find below succeeds and the loop stops at the
  // head's end.
  const std::string_view head = bytes.substr(0, end + 2);
  int headers = 0;
  for (std::size_t from = head.find("\r\n") + 2, eol; from < head.size(); from = eol + 2) {
    eol = head.find("\r\n", from);
    const std::string_view line = head.substr(from, eol - from);
    if (line.find('\n') != std::string_view::npos) __builtin_trap();
    // A line without ':' is both name and value: npos plus one wraps to zero, so "Host" gives name
    // "Host", value "Host".
    const std::string_view name = Trimmed(line.substr(0, line.find(':')));
    const std::string_view value = Trimmed(line.substr(line.find(':') + 1));
    if (EqualsIgnoringCase(name, "transfer-encoding")) __builtin_trap();
    // An announced length passes only when empty or all zeros: "000" passes, "10" traps.
    if (EqualsIgnoringCase(name, "content-length") &&
        value.find_first_not_of('0') != std::string_view::npos)
      __builtin_trap();
    ++headers;
  }
  if (headers > kelto::cli::kMaxRequestHeaderLines) __builtin_trap();
  return 0;
}
