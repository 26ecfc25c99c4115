/*
 * Tests check the static table of filter rows that FilterRows returns: each FilterRowSpec's index,
 * unique key, group, kind-specific fields, line test, report label, flags and value function.
 * FindFilterRow maps a key to its index, or -1 if unknown, and FilterRow(i) gives the spec at i.
 * GroupRows gives a group's first and last row, and FamilyKey gives the key a row shares with the
 * others of its family. Range rows belong to group A and kill rows to group K, while condition
 * rows carry a line test and an editor description.
 */
#include "workbench/selection/row_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kelto {
namespace {

// Every row must sit at its own index, have a key no other row has, and be found again by that
// key. Each group's rows must form one block with no row of another group inside it.
TEST(RowRegistryTest, EveryRowIsWhereItsIndexAndKeySayAndGroupsAreBlocks) {
  std::set<std::string_view> keys;
  for (int i = 0; i < kRowCount; ++i) {
    const FilterRowSpec& row = FilterRows()[i];
    EXPECT_EQ(row.index, i) << row.key;
    EXPECT_TRUE(keys.insert(row.key).second) << "duplicate key " << row.key;
    EXPECT_EQ(FindFilterRow(row.key), i);
    // A group is one block of rows: everything between its first and last row belongs to it.
    const auto [first, last] = GroupRows(row.group);
    for (int j = first; j <= last; ++j) EXPECT_EQ(FilterRow(j).group, row.group) << j;
  }
  EXPECT_EQ(FindFilterRow("和数"), -1);
  // Block sizes must add up to exactly kRowCount. Since every row lies inside its own group's
  // block, no row can be left outside all blocks.
  int covered = 0;
  for (int g = 0; g < kGroupCount; ++g) {
    const auto [first, last] = GroupRows(static_cast<RowGroup>(g));
    EXPECT_LE(first, last) << "empty group " << g;
    covered += last - first + 1;
  }
  EXPECT_EQ(covered, kRowCount);
}

// What each kind needs before the run, the settings file and the hosting can use a row.
TEST(RowRegistryTest, EveryRowCarriesWhatItsKindNeeds) {
  for (const FilterRowSpec& row : FilterRows()) {
    SCOPED_TRACE(std::string(row.key));
    EXPECT_FALSE(row.caption.empty());
    EXPECT_FALSE(row.family_label.empty());
    // Range and kill rows both carry a value function and no line test, and they share one family
    // key per kind. Condition rows instead have a line test and a full editor description, and
    // their family key is their own key.
    switch (row.kind) {
      case RowKind::kRange:
        EXPECT_EQ(row.group, RowGroup::kA);
        EXPECT_NE(row.value, nullptr);
        EXPECT_LT(row.list_min, row.list_max);
        EXPECT_FALSE(row.line_test.has_value());
        EXPECT_EQ(FamilyKey(row), kRangeFamilyKey);
        break;
      case RowKind::kDigits:
        EXPECT_EQ(row.group, RowGroup::kK);
        EXPECT_NE(row.value, nullptr);
        EXPECT_FALSE(row.line_test.has_value());
        EXPECT_EQ(FamilyKey(row), kKillFamilyKey);
        break;
      case RowKind::kCondition:
        EXPECT_TRUE(row.line_test.has_value());
        EXPECT_FALSE(row.editor.module.empty());
        EXPECT_FALSE(row.editor.entry.empty());
        EXPECT_FALSE(row.editor.messages.base.empty());
        EXPECT_FALSE(row.editor.messages.cancel.empty());
        EXPECT_FALSE(row.editor.messages.null.empty());
        EXPECT_EQ(FamilyKey(row), row.key);
        break;
    }
    // Only condition rows name an editor module.
    if (row.kind != RowKind::kCondition) {
      EXPECT_TRUE(row.editor.module.empty());
    }
  }
}

TEST(RowRegistryTest, ConditionRowsNameTheirLineTestsAndReportLabels) {
  const struct {
    std::string_view key;
    LineTest test;
    std::string_view label;
  } cases[] = {
      {"和值过滤", LineTest::kSum, "和值过滤"},
      {"历史开奖", LineTest::kHistory, "历史过滤"},
      {"AC过滤", LineTest::kAc, "A C过滤"},
      {"012路", LineTest::kRoad, "012路"},
      {"智能过滤", LineTest::kIntelligent, "智能过滤"},
      {"超级过滤", LineTest::kSuperRelation, "超级过滤"},
  };
  for (const auto& c : cases) {
    const int index = FindFilterRow(c.key);
    ASSERT_GE(index, 0) << c.key;
    EXPECT_EQ(FilterRow(index).line_test, c.test) << c.key;
    EXPECT_EQ(FilterRow(index).family_label, c.label) << c.key;
  }
  // Range rows report under the shared 常规过滤 label, and kill rows under 杀号过滤.
  EXPECT_EQ(FilterRow(FindFilterRow("和数值")).family_label, "常规过滤");
  // The wait dialog follows the rows that read history per bet; only the super filter is hidden.
  std::set<std::string_view> heavy, hidden;
  for (const FilterRowSpec& row : FilterRows()) {
    if (row.reads_history) heavy.insert(row.key);
    if (row.hidden) hidden.insert(row.key);
  }
  EXPECT_EQ(heavy, (std::set<std::string_view>{"历史开奖", "特征过滤", "关联过滤", "超级过滤"}));
  EXPECT_EQ(hidden, std::set<std::string_view>{"超级过滤"});
  EXPECT_EQ(FilterRow(FindFilterRow("杀均值")).family_label, "杀号过滤");
}

// The value a range row compares with its bounds and a kill row looks up among its digits.
TEST(RowRegistryTest, ValueFunctionsOfRangeAndKillRows) {
  // For 739: the sum is 19, the span 9-3 = 6, 余数值 1 matches 19 mod 3 and 杀合值 9 matches 19 mod 10.
  // 杀均值 of 059 is 14/3, given as 5; of 699 it is exactly 8. A bet that is not three digits gives
  // -1.
  const struct {
    std::string_view key;
    std::string_view bet;
    int value;
  } cases[] = {
      {"奇数个数", "739", 3}, {"大数个数", "739", 2}, {"和数值", "739", 19}, {"跨度值", "739", 6},
      {"余数值", "739", 1},   {"AC值", "739", 3},     {"AC值", "777", 1},    {"杀百位", "739", 7},
      {"杀十位", "739", 3},   {"杀个位", "739", 9},   {"杀跨度", "739", 6},  {"杀合值", "739", 9},
      {"杀均值", "059", 5},   {"杀均值", "699", 8},   {"杀跨度", "73", -1},  {"杀百位", "7a9", -1},
  };
  for (const auto& c : cases) {
    const int index = FindFilterRow(c.key);
    ASSERT_GE(index, 0) << c.key;
    EXPECT_EQ(FilterRow(index).value(c.bet), c.value) << c.key << " " << c.bet;
  }
}

}  // namespace
}  // namespace kelto
