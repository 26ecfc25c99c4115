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
  // A byte below 0x40 is never the second byte of a GBK character, valid or not, so the text can
  // be cut after one. Not after a CR, whose LF may come in the next piece.
  std::size_t end = held_.size();
  while (end > 0 && (static_cast<unsigned char>(held_[end - 1]) >= 0x40 || held_[end - 1] == '\r'))
    --end;
  WriteWithoutCarriageReturns(out_, std::string_view(held_).substr(0, end));
  held_.erase(0, end);
}

void TerminalText::Finish() {
  if (held_.empty()) return;
  WriteWithoutCarriageReturns(out_, held_);
  held_.clear();
}

}  // namespace kelto::cli
