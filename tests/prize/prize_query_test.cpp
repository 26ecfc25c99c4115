/*
 * Tests the prize checks. CheckPrizes classifies each bet against a drawn three-digit number and
 * returns numbered rows plus a "\r"-separated summary, for view 0 (all prizes) or for one class,
 * views 1 to 6. ListPrize pays a whole list by the type it was bought as, and CheckPrizes can add
 * that figure to its summary. CommittedBetType reads that type from a settings file. The remaining
 * tests cover DrawnNumber and IsNumber, and the issue-table entry helpers.
 */
#include "prize/core/prize_query.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "engine/indicators.h"
#include "prize/core/issue_table.h"

namespace kelto::prize {
namespace {

using Rows = std::vector<PrizeRow>;
const std::vector<std::string> kFiveBets = {"123", "321", "124", "145", "456"};

TEST(CheckPrizesTest, AllPrizesViewClassifiesEveryBetAndSumsTheMoney) {
  // The payouts shown are 1000 for a direct hit, 160 for group six and 320 for group three. Each
  // row keeps its bet's 1-based place in the list. The total is 1000 + 160 = 1160.
  const PrizeReport r = CheckPrizes(kFiveBets, "123", 0);
  const Rows expected = {{1, "123", "命中直选", "1000"},
                         {2, "321", "命中组六", "160"},
                         {3, "124", "命中2位", "0"},
                         {4, "145", "命中1位", "0"},
                         {5, "456", "命中0位", "0"}};
  EXPECT_EQ(r.rows, expected);
  EXPECT_EQ(r.summary,
            "   查询结果   \r\r"
            "命中直选:1注;奖金:1000元\r"
            "命中组三:0注;奖金:0元\r"
            "命中组六:1注;奖金:160元\r\r"
            "命中2位:1注;\r"
            "命中1位:1注;\r"
            "命中0位:1注;\r\r"
            "奖金总计：1160元\r\r");
}

TEST(CheckPrizesTest, SingleClassViewsListTheirBetsWithTheirNumbersAndSummaries) {
  struct Case {
    int view;
    Rows rows;
    const char* summary;
  };
  // Views 1 to 6 are direct, group three, group six, two digits, one digit and no digit. Rows keep
  // their place in the full list, for example 3 for "124" in view 4. View 1 labels its row "命中单选",
  // while its summary says "命中直选". View 3 counts the direct hit "123" as a group-six hit too, so
  // it pays 2 × 160 = 320.
  const Case cases[] = {
      {1, {{1, "123", "命中单选", "1000"}}, "   查询结果   \r命中直选:1注;奖金:1000元\r\r\r"},
      {2, {}, "   查询结果   \r命中组三:0注;奖金:0元\r\r\r"},
      {3,
       {{1, "123", "命中组六", "160"}, {2, "321", "命中组六", "160"}},
       "   查询结果   \r命中组六:2注;奖金:320元\r\r\r"},
      {4, {{3, "124", "命中2位", "0"}}, "   查询结果   \r命中2位:1注;奖金:0元\r\r\r"},
      {5, {{4, "145", "命中1位", "0"}}, "   查询结果   \r命中1位:1注;奖金:0元\r\r\r"},
      {6, {{5, "456", "命中0位", "0"}}, "   查询结果   \r命中0位:1注;奖金:0元\r\r\r"},
  };
  for (const Case& c : cases) {
    const PrizeReport r = CheckPrizes(kFiveBets, "123", c.view);
    EXPECT_EQ(r.rows, c.rows) << "view " << c.view;
    EXPECT_EQ(r.summary, c.summary) << "view " << c.view;
  }
}

TEST(CheckPrizesTest, GroupThreeViewAlsoListsTheDirectHit) {
  const std::vector<std::string> bets = {"121", "112", "111", "122"};
  // Drawn "112": "121" is the same digits in another order, a group-three hit. "111" and "122"
  // each match two digits.
  EXPECT_EQ(CheckPrizes(bets, "112", 0).rows, (Rows{{1, "121", "命中组三", "320"},
                                                    {2, "112", "命中直选", "1000"},
                                                    {3, "111", "命中2位", "0"},
                                                    {4, "122", "命中2位", "0"}}));
  // The group-three view lists the direct hit "112" as group three as well: 2 × 320 = 640.
  EXPECT_EQ(CheckPrizes(bets, "112", 2).rows,
            (Rows{{1, "121", "命中组三", "320"}, {2, "112", "命中组三", "320"}}));
  EXPECT_EQ(CheckPrizes(bets, "112", 2).summary, "   查询结果   \r命中组三:2注;奖金:640元\r\r\r");
  // A triple drawn: the triple bet is the direct hit and a group-3 hit, never a no-digit row.
  EXPECT_EQ(CheckPrizes({"111"}, "111", 0).rows[0].kind, "命中直选");
  EXPECT_EQ(CheckPrizes({"111"}, "111", 2).rows.size(), 1u);
  // A drawn triple has no no-digit row: views 6 is empty for "111", just as for the matching bet
  // "112".
  EXPECT_TRUE(CheckPrizes({"111"}, "111", 6).rows.empty());
  EXPECT_TRUE(CheckPrizes({"112"}, "112", 6).rows.empty());
}

TEST(CheckPrizesTest, EmptyListGivesZeroCountsAndAnOutOfRangeViewCountsAsAll) {
  const PrizeReport r = CheckPrizes({}, "123", 0);
  EXPECT_TRUE(r.rows.empty());
  EXPECT_NE(r.summary.find("奖金总计：0元"), std::string::npos);
  // Views outside 0 to 6, here 9, produce the same summary as view 0.
  EXPECT_EQ(CheckPrizes(kFiveBets, "123", 9).summary, CheckPrizes(kFiveBets, "123", 0).summary);
}

// A direct list pays 1000 only for the exact order. A group list pays for each order that is a
// group hit: the six orders give 6 × 160 = 960. Against "211", "112" and "121" pay 2 × 320 as
// group bets, and nothing as direct bets, because neither equals "211".
TEST(ListPrizeTest, TheListPaysByTheTypeItWasBoughtAs) {
  // The six orders of 1, 2 and 9 against 912: the views count one direct and five group-6 hits.
  const std::vector<std::string> orders = {"129", "192", "219", "291", "912", "921"};
  const struct {
    std::vector<std::string> bets;
    std::string drawn;
    ListBetType type;
    int money;
  } cases[] = {
      {orders, "912", ListBetType::kDirect, 1000},
      {orders, "912", ListBetType::kGroup, 6 * 160},
      {{"129"}, "912", ListBetType::kGroup, 160},
      {{"112", "121", "123"}, "211", ListBetType::kGroup, 2 * 320},
      {{"112", "121", "123"}, "211", ListBetType::kDirect, 0},
      {{"112"}, "112", ListBetType::kGroup, 320},  // a group bet never pays the direct prize
      {{"124", "456"}, "123", ListBetType::kGroup, 0},
      {{}, "123", ListBetType::kDirect, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drawn + (c.type == ListBetType::kDirect ? " direct" : " group"));
    EXPECT_EQ(ListPrize(c.bets, c.drawn, c.type), c.money);
  }

  // The views stay as they are; the summary ends with the list's own figure.
  const PrizeReport all = CheckPrizes(orders, "912", 0, ListBetType::kDirect);
  EXPECT_EQ(all.rows, CheckPrizes(orders, "912", 0).rows);
  EXPECT_NE(all.summary.find("奖金总计：1800元"), std::string::npos);
  EXPECT_TRUE(all.summary.ends_with("奖金总计：1800元\r\r按直选投注计：奖金 1000 元\r"))
      << all.summary;
  EXPECT_TRUE(CheckPrizes(orders, "912", 3, ListBetType::kGroup)
                  .summary.ends_with("命中组六:6注;奖金:960元\r\r\r按组选投注计：奖金 960 元\r"));
}

TEST(ListPrizeTest, TheBetTypeComesFromTheCommittedSetup) {
  // The process id in the file name keeps concurrent test runs from sharing the file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("kelto-prize-" + std::to_string(::getpid()));
  const struct {
    std::vector<std::string> lines;
    std::optional<ListBetType> type;
  } cases[] = {
      {{"[投注信息]", "[投注类型]", "类型=1", "组选类型=0"}, ListBetType::kDirect},
      {{"[投注信息]", "[投注类型]", "类型=2", "组选类型=2"}, ListBetType::kGroup},
      {{"[投注信息]", "投注期号=2024001"}, std::nullopt},
      {{"类型=1"}, std::nullopt},  // the first line is never read
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(text::WriteTextFile(file, c.lines));
    EXPECT_EQ(CommittedBetType(file), c.type) << c.lines.back();
  }
  std::filesystem::remove(file);
  // Once the file is removed, there is no type either.
  EXPECT_EQ(CommittedBetType(file), std::nullopt);
}

TEST(DrawnNumberTest, OnlyThreeDigitsMakeADrawnNumber) {
  // Only three strings of exactly one digit each make a number. An empty string, a letter or two
  // digits do not.
  EXPECT_TRUE(IsNumber(DrawnNumber("0", "7", "3")));
  EXPECT_FALSE(IsNumber(DrawnNumber("", "7", "3")));
  EXPECT_FALSE(IsNumber(DrawnNumber("1", "x", "3")));
  EXPECT_FALSE(IsNumber(DrawnNumber("12", "7", "3")));
}

TEST(IssueTableTest, EntriesSplitBackIntoDigits) {
  // An entry is "issue=d,d,d". With no digits after "=", EntryDigits gives three empty strings.
  EXPECT_EQ(IssueTableEntry("2024101", "073"), "2024101=0,7,3");
  EXPECT_EQ(EntryDigits("2024101=0,7,3"), (std::array<std::string, 3>{"0", "7", "3"}));
  EXPECT_EQ(EntryDigits("2024101="), (std::array<std::string, 3>{"", "", ""}));
  // The table holds a list of issues and a list of entries side by side. An issue it does not hold
  // gives no result.
  const IssueTable table{{"2", "1"}, {"2=9,9,1", "1=0,7,3"}};
  EXPECT_EQ(DrawnResult(table, "1"), "073");
  EXPECT_FALSE(DrawnResult(table, "3"));
}

}  // namespace
}  // namespace kelto::prize
