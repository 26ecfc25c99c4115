#include "cli/terminal_text.h"

#include "common/text.h"

namespace kelto::cli {
namespace {

void WriteWithoutCarriageReturns(std::ostream& out, std::string_view gbk) {
  const std::string utf8 = text::GbkToUtf8(gbk);
  std::size_t from = 0;
  for (std::size_t cr = utf8.find("\r\n"); cr != std::string::npos; cr = utf8.find("\r\n", from)) {
    out.write(utf8.data() + from, static_cast<std::streamsize>(cr - from));
    from = cr + 1;  // the LF stays
  }
  out.write(utf8.data() + from, static_cast<std::streamsize>(utf8.size() - from));
}

}  // namespace

void TerminalText::Write(std::string_view gbk) {
  held_.append(gbk);
  // The longest prefix that ends neither inside a two-byte character nor on a CR whose LF may
  // still come.
  std::size_t end = 0;
  while (end < held_.size()) {
    const auto b = static_cast<unsigned char>(held_[end]);
    const std::size_t width = b >= 0x81 && b <= 0xFE ? 2 : 1;
    if (end + width > held_.size()) break;
    end += width;
  }
  if (end > 0 && end == held_.size() && held_[end - 1] == '\r') --end;
  WriteWithoutCarriageReturns(out_, std::string_view(held_).substr(0, end));
  held_.erase(0, end);
}

void TerminalText::Finish() {
  if (held_.empty()) return;
  WriteWithoutCarriageReturns(out_, held_);
  held_.clear();
}

}  // namespace kelto::cli
