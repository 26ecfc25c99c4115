#pragma once

#include <ostream>
#include <string>
#include <string_view>

// The program's file text (GBK, CR LF) turned into what the terminal gets (UTF-8, LF) as it comes,
// piece by piece, so that a report written draw by draw is never held whole. A character or a
// CR LF split between two pieces is held until the rest arrives: whatever the cuts, the text is
// the same as from one piece.
namespace kelto::cli {

class TerminalText {
 public:
  explicit TerminalText(std::ostream& out) : out_(out) {}
  ~TerminalText() { Finish(); }
  TerminalText(const TerminalText&) = delete;
  TerminalText& operator=(const TerminalText&) = delete;

  void Write(std::string_view gbk);
  // Writes what is still held (the end of a character, a last CR) as it is decoded.
  void Finish();

 private:
  std::ostream& out_;
  std::string held_;
};

}  // namespace kelto::cli
