#include "common/short_string.h"

#include <gtest/gtest.h>

#include "common/text.h"

namespace kelto {
namespace {

TEST(ShortStringTest, KeepsShortTextWhole) {
  ShortString s = ShortString::FromUtf8("2024123");
  EXPECT_EQ(s.length, 7);
  EXPECT_EQ(s.ToUtf8(), "2024123");
  EXPECT_EQ(ShortString::FromUtf8("系统提示").gbk(), text::Utf8ToGbk("系统提示"));
}

TEST(ShortStringTest, CutsAt255BytesOnACharacterBoundary) {
  // Two ASCII bytes then Chinese characters: byte 255 would be the first half of a character.
  std::string text = "ab";
  for (int i = 0; i < 200; ++i) text += "冷";
  ShortString s = ShortString::FromUtf8(text);
  EXPECT_EQ(s.length, 254);  // 2 + 126 * 2; the 127th character would need bytes 255 and 256
  std::string back = s.ToUtf8();
  EXPECT_EQ(back, text.substr(0, 2 + 126 * 3));
  EXPECT_EQ(back.find("\xEF\xBF\xBD"), std::string::npos);

  // One ASCII byte then two-byte characters fill all 255 bytes exactly.
  std::string odd = "a";
  for (int i = 0; i < 200; ++i) odd += "热";
  EXPECT_EQ(ShortString::FromUtf8(odd).length, 255);

  std::string ascii(300, 'x');
  EXPECT_EQ(ShortString::FromUtf8(ascii).length, 255);
}

}  // namespace
}  // namespace kelto
