/*
 * Covers the condition-text builders and parsers of three editors: sum tails, smart-pick
 * categories and relations. Builders write K| or D| for keep or remove, then the ticked items in a
 * fixed order. The sum-tail and category parsers skip entries they cannot place, while the
 * relation parser hands unknown items on and keeps at most five pieces per side. The relation
 * tests also check the items and value lists the relation dialog offers.
 */
#include <gtest/gtest.h>

#include "editors/sLinkage/relation_condition_text.h"
#include "editors/sSmartPick/category_condition.h"
#include "editors/sTotals/sum_tail_condition.h"

namespace kelto::editors {
namespace {

// Digits index the array directly, so each must be a valid index of SumTails.
SumTails Tails(std::initializer_list<int> digits) {
  SumTails t{};
  for (int d : digits) t[d] = true;
  return t;
}

TEST(SumTailConditionTest, BuildAndReadBack) {
  // Tails are written in ascending digit order whatever order they were ticked: 8,1,3 comes out as
  // 1,3,8.
  EXPECT_EQ(SumTailCondition(false, Tails({8, 1, 3})), "D|和尾值:1,3,8");
  EXPECT_EQ(SumTailCondition(true, Tails({1, 3})), "K|和尾值:1,3");
  // With nothing ticked the text still carries the prefix and label and ends at the colon.
  EXPECT_EQ(SumTailCondition(true, {}), "K|和尾值:");
  EXPECT_EQ(SumTailCondition(false, {}), "D|和尾值:");

  struct Case {
    std::string row;
    bool keep;
    SumTails ticked;
  };
  // The parser keeps whenever K| occurs anywhere and ticks only entries that read as one digit. In
  // the fourth case 1, " 3" and "5" are ticked, while x, 12 and the empty tail are skipped. An
  // empty text reads as remove with nothing ticked.
  const Case cases[] = {
      {"D|和尾值:0,9", false, Tails({0, 9})},
      {"K|和尾值:1,3,8", true, Tails({1, 3, 8})},
      {"xxK|yy:2", true, Tails({2})},  // "K|" anywhere keeps
      {"D|和尾值:1, 3,\"5\",x,12,", false, Tails({1, 3, 5})},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    SumTailRow row = ParseSumTailRow(c.row);
    EXPECT_EQ(row.keep, c.keep) << c.row;
    EXPECT_EQ(row.ticked, c.ticked) << c.row;
  }
}

TEST(CategoryConditionTest, BuildInBoxOrderAndReadBack) {
  Categories all;
  all.fill(true);
  // Categories are written in box order, indices 0 to 11, regardless of the order they were
  // ticked.
  EXPECT_EQ(CategoryCondition(false, all),
            "D|:条件过滤,组选过滤,奇数个数,码距过滤,加胆过滤,大数个数,和尾过滤,数据类型,和值范围,"
            "012过滤,和值过滤,历史开奖");
  Categories some{};
  some[11] = some[6] = some[1] = true;  // ticked in reverse order
  EXPECT_EQ(CategoryCondition(true, some), "K|:组选过滤,和尾过滤,历史开奖");
  EXPECT_EQ(CategoryCondition(true, {}), "K|:");

  // On reading back, a duplicate ticks once, an unknown name is skipped and a space before a name
  // is tolerated, so 和尾过滤 and 历史开奖 land at boxes 6 and 11.
  CategoryRow row = ParseCategoryRow("K|:和尾过滤,和尾过滤,不存在, 历史开奖");
  EXPECT_TRUE(row.keep);
  Categories expected{};
  expected[6] = expected[11] = true;
  EXPECT_EQ(row.ticked, expected);
  row = ParseCategoryRow("D|:条件过滤");
  EXPECT_FALSE(row.keep);
  EXPECT_TRUE(row.ticked[0]);
}

TEST(RelationConditionTest, BuildsTheRelationLine) {
  // A reference piece is prefixed F| when its first field is true and C| otherwise. The filter
  // side follows T| with K: or D: for keep, and its pieces carry no such prefix.
  EXPECT_EQ(RelationCondition({{true, "和值", "10"}, {false, "跨度", "5"}}, false,
                              {{false, "百位", "3"}, {false, "奇偶比", "1:2"}}),
            "I|F|和值=10,C|跨度=5T|D:百位=3,奇偶比=1:2");
  EXPECT_EQ(
      RelationCondition({{false, "投注类型", "组三"}}, true, {{false, "冷温热特征", "冷温热"}}),
      "I|C|投注类型=组三T|K:冷温热特征=冷温热");
}

TEST(RelationConditionTest, ReadsRowsBackIntoAtMostFivePiecesEach) {
  RelationRow row = ParseRelationRow("I|F|和值=10,C|跨度=5T|D:百位=3,奇偶比=1:2");
  EXPECT_EQ(row.references,
            (std::vector<RelationPiece>{{true, "和值", "10"}, {false, "跨度", "5"}}));
  EXPECT_FALSE(row.keep);
  EXPECT_EQ(row.filters,
            (std::vector<RelationPiece>{{false, "百位", "3"}, {false, "奇偶比", "1:2"}}));

  // Six references and six filters are given; only the first five of each survive.
  row = ParseRelationRow(
      "I|C|数字=1,C|数字=2,C|数字=3,C|数字=4,C|数字=5,F|数字=6T|K:a=1,b=2,c=3,d=4,e=5,f=6");
  ASSERT_EQ(row.references.size(), 5u);
  EXPECT_EQ(row.references.back().value, "5");
  ASSERT_EQ(row.filters.size(), 5u);
  EXPECT_EQ(row.filters.back().item, "e");
  EXPECT_TRUE(row.keep);

  // An item the boxes do not list is handed on as it stands; the dialog decides what to show.
  row = ParseRelationRow("I|F|未知=7T|K:百位=3");
  EXPECT_EQ(row.references.front().item, "未知");
  EXPECT_TRUE(row.references.front().previous);
}

TEST(RelationConditionTest, EveryItemOffersTheEnginesValues) {
  for (const std::string& item : RelationItems())
    EXPECT_FALSE(RelationValues(item).empty()) << item;
  EXPECT_EQ(RelationItems().size(), 27u);
  EXPECT_EQ(RelationItems()[22], "邻孤传特征");  // before 上下平特征 in the box

  struct Case {
    const char* item;
    std::size_t count;
    const char* first;
    const char* last;
  };
  // Each item's list is checked by size and by its first and last values, for example 和值 gives the
  // 28 sums 0 to 27.
  const Case cases[] = {
      {"两码", 55, "00", "99"},
      {"前二", 100, "00", "99"},
      {"和值", 28, "0", "27"},
      {"AC值", 3, "1", "3"},
      {"码距值", 15, "2", "16"},
      {"投注类型", 2, "组三", "组六"},
      {"升平降特征", 27, "升升升", "降降降"},
      {"012路特征", 27, "000", "222"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> values = RelationValues(c.item);
    ASSERT_EQ(values.size(), c.count) << c.item;
    EXPECT_EQ(values.front(), c.first) << c.item;
    EXPECT_EQ(values.back(), c.last) << c.item;
  }
  std::vector<std::string> odd_even = RelationValues("奇偶特征");
  EXPECT_EQ(odd_even[4], "偶偶奇");
  EXPECT_TRUE(RelationValues("不是项目").empty());
  // A name carrying a row prefix such as F| is not an item, so the lookup does not strip prefixes.
  EXPECT_TRUE(RelationValues("F|和值").empty());
}

}  // namespace
}  // namespace kelto::editors
