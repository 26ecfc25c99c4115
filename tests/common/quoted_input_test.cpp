/*
 * Checks QuotedInput, which wraps text in single quotes and keeps printable UTF-8 as it is.
 * Control bytes, DEL, backslash and invalid UTF-8 are written as escapes. Input longer than 80
 * characters is cut, with an ellipsis inside the quotes.
 */
#include "common/quoted_input.h"

#include <gtest/gtest.h>

#include <string>

namespace kelto::text {
namespace {

TEST(QuotedInputTest, ShowsPrintableTextAsItIsAndEscapesTheRest) {
  struct Case {
    std::string input, shown;
  } cases[] = {
      {"2024x02", "'2024x02'"},
      {"冷温热", "'冷温热'"},
      {"a\x1b[31mred\x07", "'a\\x1b[31mred\\x07'"},
      {"tab\there\r\n", "'tab\\there\\r\\n'"},
      {std::string("nul\0byte", 8), "'nul\\x00byte'"},
      {"back\\slash", "'back\\\\slash'"},
      {"\xff\xfe"
       "gbk\xb0",
       "'\\xff\\xfegbk\\xb0'"},  // not UTF-8: shown byte by byte
      {"\x7f", "'\\x7f'"},
      {"", "''"},
  };
  for (const Case& c : cases) EXPECT_EQ(QuotedInput(c.input), c.shown) << c.input;
}

TEST(QuotedInputTest, CutsLongInputAtEightyCharactersWithoutSplittingOne) {
  // The 50-million-byte input shows that only the start is quoted. Exactly 80 characters get no
  // ellipsis. The wide case counts characters rather than bytes, so 80 three-byte characters are
  // kept whole.
  const std::string ascii(50'000'000, 'x');
  EXPECT_EQ(QuotedInput(ascii), "'" + std::string(80, 'x') + "...'");
  EXPECT_EQ(QuotedInput(std::string(80, 'y')), "'" + std::string(80, 'y') + "'");

  std::string wide;
  for (int i = 0; i < 100; ++i) wide += "号";
  std::string expected = "'";
  for (int i = 0; i < 80; ++i) expected += "号";
  EXPECT_EQ(QuotedInput(wide), expected + "...'");
}

}  // namespace
}  // namespace kelto::text
