#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "engine/characteristics.h"
#include "engine/indicators.h"
#include "validation/backtest/backtest_run.h"
#include "workbench/filterrun/filter_run.h"

namespace kelto::backtest {
namespace {

// Not `Setup`: a test's SetUp has a misspelt twin in GoogleTest.
using BacktestSetup = kelto::backtest::Setup;

// `count` draws from 2020001 on, newest first, with the characteristics the data update stores.
DrawHistory History(int count) {
  std::vector<DrawRecord> newest_first(static_cast<std::size_t>(count));
  std::uint32_t state = 977;
  for (int i = 0; i < count; ++i) {
    state = state * 1103515245u + 12345u;
    std::string n = std::to_string((state >> 8) % 1000);
    DrawRecord& r = newest_first[static_cast<std::size_t>(count - 1 - i)];
    r.issue = 2020001 + i;
    r.result = std::string(3 - n.size(), '0') + n;
  }
  for (std::size_t i = 0; i < newest_first.size(); ++i) {
    const std::span<const DrawRecord> earlier(newest_first.data() + i + 1,
                                              newest_first.size() - i - 1);
    DrawRecord& r = newest_first[i];
    r.cwh = GetCWHCharacterFromRows(earlier, r.result);
    r.rsm = GetRSMCharacterFromRows(earlier, r.result);
    r.nap = GetNAPCharacterFromRows(earlier, r.result);
    r.ael = GetAELCharacterFromRows(earlier, r.result);
  }
  return DrawHistory(std::move(newest_first));
}

BacktestSetup Load(std::vector<std::string> lines) {
  std::string error;
  std::optional<BacktestSetup> setup = SetupFromSettings(lines, nullptr, error);
  EXPECT_TRUE(setup) << error;
  return setup.value_or(BacktestSetup{});
}

const std::vector<std::string> kAllDigitsDirect = {"[投注号码]",
                                                   "第一位(百)=0123456789",
                                                   "第二位(十)=0123456789",
                                                   "第三位(个)=0123456789",
                                                   "[投注类型]",
                                                   "类型=1",
                                                   "组选类型=0"};

std::vector<std::string> With(std::vector<std::string> head, std::vector<std::string> more) {
  head.insert(head.end(), more.begin(), more.end());
  return head;
}

TEST(BacktestPricing, EveryBetTypeAgainstEveryKindOfDraw) {
  const Prizes prizes;
  struct Case {
    const char* bet_type;
    const char* bet;
    const char* drawn;
    std::int64_t won;
  };
  const Case cases[] = {
      // 直选投注: the exact number only, whatever kind of draw it is.
      {"直选投注", "123", "123", 1040},
      {"直选投注", "321", "123", 0},
      {"直选投注", "112", "112", 1040},
      {"直选投注", "121", "112", 0},
      {"直选投注", "777", "777", 1040},
      // Group bets: the same digits, paid by the kind of the drawn number; a triple pays nothing.
      {"组合投注", "123", "312", 173},
      {"组合投注", "112", "211", 346},
      {"组合投注", "122", "211", 0},  // other digits, same kind
      {"组合投注", "777", "777", 0},
      {"组合投注", "124", "123", 0},
      {"组3单投", "112", "121", 346},
      {"组3单投", "112", "123", 0},
      {"组3单投", "777", "777", 0},
      {"组6单投", "123", "231", 173},
      {"组6单投", "123", "112", 0},
      {"组6单投", "789", "777", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BetWinnings(c.bet, c.drawn, IsDirectBetType(c.bet_type), prizes), c.won)
        << c.bet_type << " " << c.bet << " on " << c.drawn;
  }
  const Prizes own{500, 200, 100};
  EXPECT_EQ(BetWinnings("123", "123", true, own), 500);
  EXPECT_EQ(BetWinnings("121", "112", false, own), 200);
  EXPECT_EQ(BetWinnings("213", "123", false, own), 100);
}

TEST(BacktestPricing, PrizesParseOnlyThreeWholeNumbers) {
  Prizes p;
  EXPECT_TRUE(ParsePrizes("1000,320,160", p));
  EXPECT_EQ(p, (Prizes{1000, 320, 160}));
  for (const char* bad : {"", "1000", "1000,320", "1000,320,160,1", "1000,,160", "a,320,160",
                          "1000,320,-1", "1000, 320,160", "1000,320,99999999999"}) {
    Prizes q;
    EXPECT_FALSE(ParsePrizes(bad, q)) << bad;
    EXPECT_EQ(q, Prizes{}) << bad;
  }
}

TEST(BacktestLedger, HandFollowedFiveDraws) {
  // cost / won per draw, and by hand: balance -20, 980, 960, 940, 600; the high 980 falls to 600
  // (drawdown 380, larger than the 20 before it); draws 3, 4 and 5 pay nothing (a run of 3).
  std::vector<DrawRow> rows = {{1, "111", 10, 20, 0},
                               {2, "222", 10, 20, 1020},
                               {3, "333", 10, 20, 0},
                               {4, "444", 10, 20, 0},
                               {5, "555", 170, 340, 0}};
  const Summary s = FollowBalance(rows);
  std::vector<std::int64_t> balances;
  for (const DrawRow& r : rows) balances.push_back(r.balance);
  EXPECT_EQ(balances, (std::vector<std::int64_t>{-20, 980, 960, 940, 600}));
  EXPECT_EQ(s.draws, 5);
  EXPECT_EQ(s.paying_draws, 1);
  EXPECT_EQ(s.total_cost, 420);
  EXPECT_EQ(s.total_won, 1020);
  EXPECT_EQ(s.net, 600);
  EXPECT_DOUBLE_EQ(s.return_rate, 1020.0 / 420.0);
  EXPECT_EQ(s.largest_drawdown, 380);
  EXPECT_EQ(s.longest_dry_run, 3);

  std::vector<DrawRow> none;
  const Summary empty = FollowBalance(none);
  EXPECT_EQ(empty.draws, 0);
  EXPECT_EQ(empty.return_rate, 0);
}

// The backtest's survivors on every played draw are exactly those of the filter run bet on that
// draw's issue with the draws before it.
TEST(BacktestRun, SurvivorsAreTheFilterRunsOnEveryDraw) {
  const DrawHistory drawn = History(260);
  const std::vector<std::vector<std::string>> setups = {
      // History rows, ranges and kills, strict.
      With(kAllDigitsDirect,
           {"[过滤]", "常规过滤=和数值:5-22;跨度值:1-9;",
            "历史开奖=E|0-1;D|0:直选类型:8000;D|0:组六类型,组三类型:30;K|0:和值,跨度:40;"
            "D|0:冷温热特征,复隔中特征:20",
            "杀号过滤=杀百位:9;杀跨度:0;"}),
      // Statistical lines, relation lines and characteristics, with row and total tolerance.
      With(kAllDigitsDirect,
           {"[容错]", "总容错=Y", "Min=0", "Max=2", "[过滤]",
            "特征过滤=E|0-1;K|冷温热特征:冷冷冷,冷温热,温温温,热热热,热温冷;D|复隔中特征:复复复;"
            "K|升降平特征:升升升,降降降,升平降",
            "关联过滤=I|F|和值=10T|D:和值=10;I|C|跨度=5T|K:和值=10,奇偶比=1:2;"
            "I|F|冷温热特征=冷冷冷T|D:跨度=5",
            "定位过滤=E|0-1;K|百位过滤:冷温热-热,大小-大;K|十位过滤:奇偶-奇,升降平-升",
            "超级过滤=E|0-3;I|F|和值=所有T|K:30Q数字:15%-100%;"
            "I|C|大小比=所有,F|奇偶比=所有T|D:60Q两码:0%-3%",
            "[容错设置]", "设置容错=特征过滤|关联过滤|定位过滤|"}),
      // A group bet type, a total range that demands failures.
      {"[投注号码]", "第一位(百)=0123456789", "第二位(十)=0123456789", "第三位(个)=0123456789",
       "[投注类型]", "类型=2", "组选类型=0", "[容错]", "总容错=Y", "Min=1", "Max=2", "[过滤]",
       "常规过滤=和数值:8-19;", "AC过滤=K|AC值:2,3", "历史开奖=D|0:组六类型:50",
       "超级过滤=I|F|012路特征=所有T|K:80Q和值:6%-100%", "[容错设置]",
       "设置容错=和数值|AC过滤|历史开奖|超级过滤|"},
  };
  for (std::size_t s = 0; s < setups.size(); ++s) {
    const BacktestSetup setup = Load(setups[s]);
    Options options;
    options.count = 12;
    std::map<std::int64_t, std::vector<std::string>> seen;
    const Result result = RunBacktest(
        setup, drawn, drawn[0].issue + 1, options, {},
        [&](std::int64_t issue, const std::vector<std::string>& kept) { seen[issue] = kept; });
    ASSERT_EQ(result.draws.size(), 12u);
    ASSERT_EQ(seen.size(), 12u);
    std::size_t differing_counts = 0;
    for (const DrawRow& row : result.draws) {
      ScriptedPrompter prompter;
      const std::vector<std::string> expected =
          FilterBets(setup.bets, setup.panel, std::to_string(row.issue), drawn, prompter);
      EXPECT_EQ(seen[row.issue], expected) << "setup " << s << " issue " << row.issue;
      EXPECT_EQ(row.bets, static_cast<int>(expected.size()));
      differing_counts += static_cast<int>(expected.size()) != result.draws.front().bets;
    }
    // The setups read the history: what survives changes from draw to draw.
    EXPECT_GT(differing_counts, 0u) << "setup " << s;
  }
}

TEST(BacktestRun, PricesTheSurvivorsAndFollowsTheBalanceOldestFirst) {
  const DrawHistory drawn = History(40);
  // Only the sum row: every number with digit sum 5 to 22 is played, 930 bets a draw.
  const BacktestSetup setup = Load(With(kAllDigitsDirect, {"[过滤]", "常规过滤=和数值:5-22;"}));
  Options options;
  options.count = 6;
  options.multiple = 3;
  const Result result = RunBacktest(setup, drawn, drawn[0].issue + 1, options);
  ASSERT_EQ(result.draws.size(), 6u);
  std::int64_t balance = 0;
  for (std::size_t i = 0; i < 6; ++i) {
    const DrawRow& row = result.draws[i];
    const DrawRecord& draw = drawn[5 - i];  // oldest of the six first
    EXPECT_EQ(row.issue, draw.issue);
    EXPECT_EQ(row.drawn, draw.result);
    EXPECT_EQ(row.bets, 930);
    EXPECT_EQ(row.cost, 930 * 2 * 3);
    const int sum = DigitSum(draw.result);
    EXPECT_EQ(row.won, sum >= 5 && sum <= 22 ? 1040 * 3 : 0);
    balance += row.won - row.cost;
    EXPECT_EQ(row.balance, balance);
  }
  EXPECT_EQ(result.summary.net, balance);
  EXPECT_FALSE(result.partial);
}

TEST(BacktestRun, RowRecordOfAOneRowSetup) {
  const DrawHistory drawn = History(60);
  const BacktestSetup setup = Load(With(kAllDigitsDirect, {"[过滤]", "常规过滤=和数值:5-22;"}));
  Options options;
  options.count = 50;
  const Result result = RunBacktest(setup, drawn, drawn[0].issue + 1, options);
  ASSERT_EQ(result.rows.size(), 1u);
  int outside = 0;
  for (std::size_t i = 0; i < 50; ++i) {
    const int sum = DigitSum(drawn[i].result);
    outside += sum < 5 || sum > 22;
  }
  ASSERT_GT(outside, 0);             // the fixture must show the row removing a drawn number
  EXPECT_EQ(result.rows[0].row, 2);  // 和数值
  EXPECT_EQ(result.rows[0].errors, outside);
  EXPECT_DOUBLE_EQ(result.rows[0].error_rate, outside / 50.0);
  // Sums 0-4 and 23-27 hold 35 numbers each.
  EXPECT_DOUBLE_EQ(result.rows[0].removed_share, 70 / 1000.0);
}

TEST(BacktestRun, RowRecordCountsTheRowAloneWithoutTheTotalTolerance) {
  const DrawHistory drawn = History(30);
  // Tolerated in the run (range 0-1), yet the row record still counts the row's own failures.
  const BacktestSetup setup =
      Load(With(kAllDigitsDirect, {"[容错]", "总容错=Y", "Min=0", "Max=1", "[过滤]",
                                   "常规过滤=和数值:5-22;", "[容错设置]", "设置容错=和数值|"}));
  Options options;
  options.count = 20;
  const Result result = RunBacktest(setup, drawn, drawn[0].issue + 1, options);
  ASSERT_EQ(result.rows.size(), 1u);
  EXPECT_EQ(result.draws.front().bets, 1000);
  EXPECT_DOUBLE_EQ(result.rows[0].removed_share, 0.07);
}

TEST(BacktestRun, CancelKeepsTheDrawsComputed) {
  const DrawHistory drawn = History(40);
  const BacktestSetup setup = Load(With(kAllDigitsDirect, {"[过滤]", "常规过滤=和数值:5-22;"}));
  Options options;
  options.count = 10;
  int calls = 0;
  const Result result =
      RunBacktest(setup, drawn, drawn[0].issue + 1, options, [&](int done, int total) {
        ++calls;
        EXPECT_EQ(total, 10);
        return done < 3;
      });
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(result.partial);
  ASSERT_EQ(result.draws.size(), 3u);
  // The three newest draws, oldest first, with their balance and summary.
  EXPECT_EQ(result.draws[0].issue, drawn[2].issue);
  EXPECT_EQ(result.draws[2].issue, drawn[0].issue);
  EXPECT_EQ(result.summary.draws, 3);
  EXPECT_EQ(result.summary.total_cost, 3 * 930 * 2);
  ASSERT_EQ(result.rows.size(), 1u);
  EXPECT_DOUBLE_EQ(result.rows[0].removed_share, 0.07);
}

TEST(BacktestRun, FewerDrawsThanAskedPlaysThoseThereAre) {
  const DrawHistory drawn = History(8);
  const BacktestSetup setup = Load(kAllDigitsDirect);
  Options options;
  options.count = 100;
  const Result result = RunBacktest(setup, drawn, drawn[2].issue, options);
  EXPECT_EQ(result.asked, 100);
  EXPECT_EQ(result.available, 5);
  ASSERT_EQ(result.draws.size(), 5u);
  EXPECT_EQ(result.draws.back().issue, drawn[3].issue);
  // No row takes part: all 1000 bets are played and the exact number is always among them.
  EXPECT_EQ(result.summary.paying_draws, 5);
  EXPECT_TRUE(result.rows.empty());
}

TEST(BacktestSettings, SchemeBetsAreLoadedAsGivenAndEmptySelectionsAreRefused) {
  std::string error;
  const std::vector<std::string> scheme = {"123", "456"};
  std::optional<BacktestSetup> setup =
      SetupFromSettings({"[投注类型]", "类型=2", "组选类型=2"}, &scheme, error);
  ASSERT_TRUE(setup);
  EXPECT_EQ(setup->bets, scheme);
  EXPECT_EQ(setup->bet_type, "组6单投");
  EXPECT_FALSE(SetupFromSettings({"[过滤]"}, nullptr, error));
  EXPECT_EQ(error, "请选择百位数！");
}

}  // namespace
}  // namespace kelto::backtest
