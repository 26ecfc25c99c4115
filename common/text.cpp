/*
 * Converts text between UTF-8 and GBK through iconv, and measures and cuts UTF-8 text in GBK byte
 * units. Pure ASCII input is returned unchanged, as is any input when the thread's iconv
 * descriptor could not be opened. Otherwise Converter::Run feeds the text through a 1024-byte
 * buffer and lets each caller choose the replacement for a bad sequence. The width helpers never
 * convert: they count one unit for an ASCII byte and two for any other UTF-8 sequence, so their
 * results match GBK only for characters GBK holds.
 */
#include "common/text.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace kelto::text {
namespace {

// iconv descriptors are costly to open and not thread-safe, so each thread keeps its own pair.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // iconv_open signals failure with (iconv_t)-1, and callers check this before calling Run.
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts `in`, calling `on_bad` with the remaining input whenever a sequence cannot be
  // converted; `on_bad` appends its replacement and returns how many input bytes to skip (at least
  // 1).
  template <typename OnBad>
  std::string Run(std::string_view in, OnBad on_bad) {
    std::string out;
    out.reserve(in.size() * 2 + 8);
    // Resets the shift state, so state left by an earlier conversion on this thread's descriptor
    // cannot affect this one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    char buffer[1024];
    while (src_left > 0) {
      char* dst = buffer;
      std::size_t dst_left = sizeof buffer;
      std::size_t rc = iconv(cd_, &src, &src_left, &dst, &dst_left);
      out.append(buffer, dst - buffer);
      // Any result but -1 means the whole input was converted; E2BIG only means the buffer filled,
      // and its bytes are already appended.
      if (rc != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL (truncated sequence at the end): replace and go on.
      std::size_t skip = on_bad(std::string_view(src, src_left), out);
      // The clamp keeps an on_bad that returns too much from moving src past the end.
      if (skip > src_left) skip = src_left;
      src += skip;
      src_left -= skip;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
};

Converter& ToGbk() {
  thread_local Converter c("GBK", "UTF-8");
  return c;
}
Converter& FromGbk() {
  thread_local Converter c("UTF-8", "GBK");
  return c;
}

// ASCII bytes are the same in UTF-8 and GBK, so such text skips iconv entirely.
bool IsAscii(std::string_view s) {
  for (unsigned char ch : s)
    if (ch >= 0x80) return false;
  return true;
}

}  // namespace

// Continuation bytes (0x80..0xBF) and bytes 0xF8 and above count as one-byte sequences.
std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

std::string Utf8ToGbk(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  Converter& c = ToGbk();
  if (!c.ok()) return std::string(utf8);
  return c.Run(utf8, [](std::string_view rest, std::string& out) -> std::size_t {
    out.push_back('?');
    std::size_t n = Utf8SequenceLength(static_cast<unsigned char>(rest[0]));
    // Skip the whole sequence only when it is well formed; a broken one is skipped byte by byte.
    for (std::size_t i = 1; i < n; ++i)
      if (i >= rest.size() || (static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80) return 1;
    return n;
  });
}

std::string GbkToUtf8(std::string_view gbk) {
  if (IsAscii(gbk)) return std::string(gbk);
  Converter& c = FromGbk();
  if (!c.ok()) return std::string(gbk);
  return c.Run(gbk, [](std::string_view, std::string& out) -> std::size_t {
    out += "\xEF\xBF\xBD";
    return 1;
  });
}

std::size_t GbkWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t n = Utf8SequenceLength(static_cast<unsigned char>(utf8[i]));
    width += n == 1 && static_cast<unsigned char>(utf8[i]) < 0x80 ? 1 : 2;
    i += n;
  }
  return width;
}

// Example: for "a中b", a gbk_bytes of 1 counts 'a' (width 1) and returns 1; a gbk_bytes of 2 also
// takes 中 (width 3) and returns 4, skipping the character the count ends in.
std::size_t Utf8OffsetOfGbk(std::string_view utf8, std::size_t gbk_bytes) {
  std::size_t width = 0;
  std::size_t i = 0;
  while (i < utf8.size() && width < gbk_bytes) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    std::size_t n = Utf8SequenceLength(lead);
    width += lead < 0x80 ? 1 : 2;
    i += n;
  }
  return i < utf8.size() ? i : utf8.size();
}

std::string_view GbkMid(std::string_view utf8, std::size_t gbk_start, std::size_t gbk_count) {
  std::size_t begin = Utf8OffsetOfGbk(utf8, gbk_start);
  std::string_view rest = utf8.substr(begin);
  if (gbk_count == std::string_view::npos) return rest;
  // Take whole characters while they fit in gbk_count bytes.
  std::size_t width = 0;
  std::size_t i = 0;
  while (i < rest.size()) {
    unsigned char lead = static_cast<unsigned char>(rest[i]);
    std::size_t w = lead < 0x80 ? 1 : 2;
    // Example: for rest "中b" and a gbk_count of 2, 中 is taken (width 2); adding 'b' would make 3,
    // so the loop stops and gives "中".
    if (width + w > gbk_count) break;
    width += w;
    i += Utf8SequenceLength(lead);
  }
  return rest.substr(0, i < rest.size() ? i : rest.size());
}

std::size_t GbkCutLength(std::string_view gbk, std::size_t max_bytes) {
  std::size_t i = 0;
  while (i < gbk.size()) {
    unsigned char b = static_cast<unsigned char>(gbk[i]);
    // A lead byte that is the last byte of the string counts alone. Example: bytes B0 A1 41 give 2
    // for max_bytes 2 and 0 for max_bytes 1.
    std::size_t n = (b >= 0x81 && b <= 0xFE && i + 1 < gbk.size()) ? 2 : 1;
    if (i + n > max_bytes) break;
    i += n;
  }
  return i;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(separator, start);
    // With no separator left, the tail becomes the last piece, so a trailing separator yields a
    // final empty piece.
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string_view Trim(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

}  // namespace kelto::text
