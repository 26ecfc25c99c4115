#include "common/text.h"

#include <gtest/gtest.h>

namespace kelto::text {
namespace {

TEST(TextTest, ProductWordsRoundTripThroughGbk) {
  const char* words[] = {"系统提示",      "奇偶偶",   "冷温热",     "组三正连",
                         "请选择期号！",  "容错设置", "[容错设置]", "合值过滤=E|0-1;K|1,3",
                         "投注结果 序号", ""};
  for (const char* w : words) {
    std::string gbk = Utf8ToGbk(w);
    EXPECT_EQ(GbkWidth(w), gbk.size()) << w;
    EXPECT_EQ(GbkToUtf8(gbk), w) << w;
  }
}

TEST(TextTest, KnownGbkBytes) {
  // 系 = CF B5, 统 = CD B3 in GBK.
  EXPECT_EQ(Utf8ToGbk("系统"), "\xCF\xB5\xCD\xB3");
  EXPECT_EQ(GbkToUtf8("\xCF\xB5\xCD\xB3"), "系统");
}

TEST(TextTest, UndecodableGbkIsReplacedNotFatal) {
  // 0x81 followed by a blank has no valid trail byte; a lead byte at the very end lacks its trail
  // byte; 0xFF is never valid.
  EXPECT_EQ(GbkToUtf8("a\x81 b"), "a\xEF\xBF\xBD b");
  EXPECT_EQ(GbkToUtf8("ab\xCF"), "ab\xEF\xBF\xBD");
  EXPECT_EQ(GbkToUtf8("\xFF\xFF"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(TextTest, UnencodableUtf8IsReplacedNotFatal) {
  EXPECT_EQ(Utf8ToGbk("a\xF0\x9F\x98\x80"
                      "b"),
            "a?b");  // an emoji has no GBK form
  EXPECT_EQ(Utf8ToGbk("a\xC3"
                      "b"),
            "a?b");                        // a broken two-byte sequence
  EXPECT_EQ(Utf8ToGbk("\xE4\xB8"), "??");  // truncated at the end
}

TEST(TextTest, GbkWidthCountsTwoPerNonAsciiCharacter) {
  EXPECT_EQ(GbkWidth(""), 0u);
  EXPECT_EQ(GbkWidth("E|0-1"), 5u);
  EXPECT_EQ(GbkWidth("奇偶:奇奇偶"), 11u);
  EXPECT_EQ(GbkWidth("大小比2:1"), 9u);
}

TEST(TextTest, GbkMidCountsGbkBytes) {
  // The same positions a parser of the GBK file would use.
  EXPECT_EQ(GbkMid("和值:12,13", 5), "12,13");
  EXPECT_EQ(GbkMid("奇偶特征奇偶奇", 8, 6), "奇偶奇");
  EXPECT_EQ(GbkMid("K|冷温热", 2, 4), "冷温");
  EXPECT_EQ(GbkMid("abc", 10), "");
  // A start inside a character moves past it; a count that would cut one stops before it.
  EXPECT_EQ(GbkMid("冷温热", 1), "温热");
  EXPECT_EQ(GbkMid("冷温热", 0, 3), "冷");
}

TEST(TextTest, GbkCutLengthNeverSplitsACharacter) {
  std::string gbk = Utf8ToGbk("a系统");  // 5 bytes
  EXPECT_EQ(GbkCutLength(gbk, 5), 5u);
  EXPECT_EQ(GbkCutLength(gbk, 4), 3u);
  EXPECT_EQ(GbkCutLength(gbk, 2), 1u);
  EXPECT_EQ(GbkCutLength(gbk, 0), 0u);
}

TEST(TextTest, TrimRemovesBlanksAndControls) {
  EXPECT_EQ(Trim("  312 \r\n"), "312");
  EXPECT_EQ(Trim("\t"), "");
  EXPECT_EQ(Trim("a b"), "a b");
}

}  // namespace
}  // namespace kelto::text

namespace kelto::text {
namespace {

TEST(ParseDecimalTest, TakesAWholeSignedNumberAndNothingElse) {
  const struct {
    const char* text;
    std::optional<std::int64_t> value;
  } cases[] = {
      {"0", 0},
      {"2024001", 2024001},
      {"-3", -3},
      {"+7", 7},
      {"007", 7},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1.5", std::nullopt},
      {"1,000", std::nullopt},
      {"12a", std::nullopt},
      {"0x10", std::nullopt},
      {"9223372036854775808", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';

  EXPECT_EQ(ParseDecimal<int>("2147483647"), 2147483647);
  EXPECT_EQ(ParseDecimal<int>("2147483648"), std::nullopt);
  EXPECT_EQ(ParseDecimal<unsigned>("-1"), std::nullopt);
}

TEST(SplitTest, KeepsEveryPieceIncludingEmptyOnes) {
  using Pieces = std::vector<std::string_view>;
  EXPECT_EQ(Split("a;b", ';'), (Pieces{"a", "b"}));
  EXPECT_EQ(Split("a;;b;", ';'), (Pieces{"a", "", "b", ""}));
  EXPECT_EQ(Split("", ';'), Pieces{""});
  EXPECT_EQ(Split("和数值:1-2|AC值", '|'), (Pieces{"和数值:1-2", "AC值"}));
}

}  // namespace
}  // namespace kelto::text
