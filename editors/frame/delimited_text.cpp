#include "editors/frame/delimited_text.h"

#include "common/short_string.h"

namespace kelto::editors {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The quoted piece starting at `text[at]` (a quote); `at` ends past the closing quote, or at the
// end of the text when the quote is never closed.
std::string QuotedPiece(std::string_view text, std::size_t& at) {
  std::string piece;
  ++at;
  while (at < text.size()) {
    if (text[at] == '"') {
      if (at + 1 < text.size() && text[at + 1] == '"') {
        piece += '"';
        at += 2;
        continue;
      }
      ++at;
      break;
    }
    piece += text[at++];
  }
  return piece;
}

}  // namespace

std::vector<std::string> SplitDelimited(std::string_view text, char delimiter) {
  std::vector<std::string> items;
  std::size_t at = 0;
  while (at < text.size()) {
    if (IsBlank(text[at]) || text[at] == delimiter) {
      ++at;
      continue;
    }
    std::string piece;
    if (text[at] == '"') {
      piece = QuotedPiece(text, at);
    } else {
      const std::size_t start = at;
      while (at < text.size() && !IsBlank(text[at]) && text[at] != delimiter) ++at;
      piece = std::string(text.substr(start, at - start));
    }
    if (!piece.empty()) items.push_back(std::move(piece));
  }
  return items;
}

std::string RowTextForParsing(std::string_view row) { return ShortString::FromUtf8(row).ToUtf8(); }

}  // namespace kelto::editors
