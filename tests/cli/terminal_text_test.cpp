#include "cli/terminal_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kelto::cli {
namespace {

std::string Convert(const std::vector<std::string>& pieces) {
  std::ostringstream out;
  {
    TerminalText text(out);
    for (const std::string& piece : pieces) text.Write(piece);
  }
  return out.str();
}

// 测试 in GBK is B2 E2 CA D4.
TEST(TerminalTextTest, PiecesCutAnywhereGiveTheSameText) {
  const struct {
    std::vector<std::string> pieces;
    std::string text;
  } cases[] = {
      {{"<td>\xb2\xe2\xca\xd4</td>\r\n"}, "<td>测试</td>\n"},
      {{"<td>\xb2", "\xe2\xca", "\xd4</td>\r", "\n"}, "<td>测试</td>\n"},  // inside characters
      {{"a\r", "\r\n", "b\r"}, "a\r\nb\r"},  // only a CR before an LF is a line end
      {{"\xb2", "\r\n", "\xff"}, "\xEF\xBF\xBD\n\xEF\xBF\xBD"},  // broken bytes become U+FFFD
      {{}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Convert(c.pieces), c.text) << c.text;
}

}  // namespace
}  // namespace kelto::cli
