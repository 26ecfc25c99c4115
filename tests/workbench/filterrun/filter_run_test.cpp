/*
 * Tests the workbench filter run. FilterBets judges a bet list against a FilterPanel for one issue
 * and history, and RunFilter applies the same judging to a NumberSelection. Failures on rows
 * marked for tolerance count toward a total range instead of dropping the bet. The fixture holds a
 * three-draw history, the panel, and a prompter that records messages, and its helpers switch rows
 * on as range or kill rows before each Run. The cases cover inclusive ranges, kill rows, reversed
 * ranges, tolerance counting, the wait dialog's call order, and restoring an emptied list.
 */
#include "workbench/filterrun/filter_run.h"

#include <gtest/gtest.h>

#include "engine/indicators.h"
#include "workbench/selection/bet_forms.h"
#include "workbench/selection/digit_pick.h"

namespace kelto {
namespace {

using Bets = std::vector<std::string>;

// Panel row indexes; the cases show row 2 judging the digit sum, row 15 the span and row 17 the
// average.
constexpr int kOddRow = 0, kSumRow = 2, kSpanKill = 15, kAverageKill = 17, kHundredsKill = 12,
              kSumTailRow = 18;

// Logs each call as text so a test can check the order; it holds a reference, so the vector must
// outlive the dialog.
class RecordingDialog : public WaitDialog {
 public:
  explicit RecordingDialog(std::vector<std::string>& calls) : calls_(calls) {}
  void SetTotal(int total) override { calls_.push_back("SetTotal " + std::to_string(total)); }
  void StepBy(int n) override { calls_.push_back("StepBy " + std::to_string(n)); }
  void Finish() override { calls_.push_back("Finish"); }

 private:
  std::vector<std::string>& calls_;
};

DrawRecord Draw(std::int64_t issue, const char* result) {
  DrawRecord r;
  r.issue = issue;
  r.result = result;
  return r;
}

class FilterRunTest : public ::testing::Test {
 public:
  void SetUp() override {
    // Newest first; the run's issue 2024004 follows the newest draw.
    history = DrawHistory({Draw(2024003, "123"), Draw(2024002, "456"), Draw(2024001, "789")});
    selection.SetIssueList({"2024004"});
  }
  Bets Run(const Bets& bets) { return FilterBets(bets, panel, "2024004", history, prompter); }
  void Range(int row, int from, int to, bool tolerated = false) {
    panel.SetRowOn(row, true);
    panel.row(row).from = from;
    panel.row(row).to = to;
    panel.row(row).tolerance = tolerated;
  }
  void Kill(int row, int digit, bool tolerated = false) {
    panel.SetRowOn(row, true);
    panel.SetKillDigit(row, digit, true);
    panel.row(row).tolerance = tolerated;
  }
  void Total(int from, int to) {
    panel.SetTotalTolerance(true);
    panel.SetTotalRange(from, to);
  }

  DrawHistory history;
  NumberSelection selection;
  FilterPanel panel;
  ScriptedPrompter prompter;
};

TEST_F(FilterRunTest, NoRowOnKeepsTheListAndRenumbersIt) {
  // Blanks around a bet are trimmed and duplicates are kept; the labels are renumbered, the first
  // shown as " 1".
  selection.SetBets({"005", " 001 ", "005"}, RowNumbering::kBare);
  RunFilter(selection, panel, history, prompter);
  EXPECT_EQ(selection.bets(), (Bets{"005", "001", "005"}));
  EXPECT_EQ(selection.bet_list().RowLabel(1), " 1");
  EXPECT_TRUE(selection.buttons().filter);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(FilterRunTest, RangeRowKeepsTheValuesInsideInclusive) {
  Range(kSumRow, 10, 20);
  // Sums are 0, 10, 10, 11 and 27, and both bounds are inclusive, so 019 and 550 at exactly 10
  // stay.
  EXPECT_EQ(Run({"000", "019", "550", "992", "999", "12"}), (Bets{"019", "550", "992"}));
}

TEST_F(FilterRunTest, KillRows) {
  Kill(kSpanKill, 0);
  // Only 112 has a span other than 0.
  EXPECT_EQ(Run({"000", "111", "112", "999"}), Bets{"112"});
  panel.Reset();
  Kill(kAverageKill, 5);
  Bets kept;
  for (const std::string& bet : GenerateBets(kAllDigits, kAllDigits, kAllDigits, kDirectBet)) {
    const int sum = DigitSum(bet);
    // Killing average 5 drops exactly sums 14 to 16, whose thirds, 4.67 to 5.33, round to 5.
    if (sum < 14 || sum > 16) kept.push_back(bet);
  }
  EXPECT_EQ(Run(GenerateBets(kAllDigits, kAllDigits, kAllDigits, kDirectBet)), kept);
  panel.Reset();
  panel.SetRowOn(kHundredsKill, true);  // no digit checked: kills nothing
  EXPECT_EQ(Run({"000", "123"}), (Bets{"000", "123"}));
}

TEST_F(FilterRunTest, ReversedRangeIsReportedAndFailsEveryBet) {
  Range(kSumRow, 20, 10);
  EXPECT_EQ(Run({"000", "555", "999"}), Bets{});
  // One prompt for the whole run, not one per bet.
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0],
            (Prompt{"和数值选项错误，左边数值不能大于右边数值！", kApplicationTitle}));

  // Tolerated with a total range 1-1: every bet survives with one failure.
  Total(1, 1);
  panel.row(kSumRow).tolerance = true;
  // Each bet now has exactly one tolerated failure, which is inside 1-1.
  EXPECT_EQ(Run({"000", "555", "999"}), (Bets{"000", "555", "999"}));
}

// Each case: the rows' setup, then bets that must survive and bets that must not.
struct ToleranceCase {
  const char* name;
  std::function<void(FilterRunTest&)> setup;
  Bets survivors;
};

TEST_F(FilterRunTest, ToleranceCounting) {
  const Bets bets = {"000", "159", "555", "999"};  // sums 0, 15, 15, 27; hundreds 0, 1, 5, 9
  const ToleranceCase cases[] = {
      {"a total range 1-2 drops a bet that fails no row",
       [](FilterRunTest& t) {
         t.Total(1, 2);
         // 000 and 999 fail the sum row once and fall in 1-2; 159 and 555 fail nothing and fall
         // short.
         t.Range(kSumRow, 10, 20, /*tolerated=*/true);
       },
       {"000", "999"}},
      {"total tolerance off: a marked range row drops like an unmarked one",
       [](FilterRunTest& t) {
         t.Range(kSumRow, 10, 20);
         t.panel.row(kSumRow).tolerance = true;  // as a settings file may leave it
       },
       {"159", "555"}},
      {"total on but no row marked: range 0-0",
       [](FilterRunTest& t) {
         t.Total(0, 3);
         t.Range(kSumRow, 10, 20);
       },
       {"159", "555"}},
      {"range 0-1: a second tolerated failure is not tolerated",
       [](FilterRunTest& t) {
         t.Total(0, 1);
         t.Kill(kHundredsKill, 0, true);
         t.Kill(kHundredsKill, 9, true);
         t.Kill(14, 0, true);  // 000 and 999 now fail twice, 159 once
         t.Kill(14, 9, true);
       },
       {"159", "555"}},
      {"range 0-1 also holds for a tolerated condition row after a kill row",
       [](FilterRunTest& t) {
         t.Total(0, 1);
         t.Kill(kHundredsKill, 5, true);
         t.panel.SetRowOn(kSumTailRow, true);
         t.panel.SetConditions(kSumTailRow, "K|和尾值:0");  // tails 0, 5, 5, 7
         t.panel.row(kSumTailRow).tolerance = true;
       },
       {"000", "159", "999"}},  // 555 fails both rows
      {"tolerated range failures are all counted, the final check decides",
       [](FilterRunTest& t) {
         // 000 and 999 fail both rows, while 159 and 555 fail only the odd row, so only the first
         // two reach two failures.
         t.Total(2, 2);
         t.Range(kSumRow, 10, 20, true);
         t.Range(kOddRow, 1, 2, true);  // odd counts 0, 3, 3, 3
       },
       {"000", "999"}},
      {"no row takes part: every bet survives whatever the range",
       [](FilterRunTest& t) {
         t.Total(1, 2);
         t.panel.SetRowOn(kSumTailRow, true);
         // Blank conditions give the row no lines, so the total range is not applied.
         t.panel.SetConditions(kSumTailRow, " \r\n");
         t.panel.row(kSumTailRow).tolerance = true;
       },
       bets},
      {"a mark on a row that is off still puts the total range in force",
       [](FilterRunTest& t) {
         t.Total(1, 2);
         t.panel.row(3).tolerance = true;
         // 000 and 999 fail the unmarked sum row and drop, while 159 and 555 have zero failures,
         // short of 1-2.
         t.Range(kSumRow, 10, 20);
       },
       {}},
      {"a super filter whose lines expand to nothing takes part and holds",
       [](FilterRunTest& t) {
         // The super row holds every bet, so each bet has zero failures and misses the range 1-1.
         t.Total(1, 1);
         t.panel.SetRowOn(kSuperRow, true);
         t.panel.SetConditions(kSuperRow, "I|和值%");  // statistical, but no "T|": no lines
         t.panel.row(kSuperRow).tolerance = true;
       },
       {}},
  };
  for (const ToleranceCase& c : cases) {
    // Resetting between cases keeps rows and the total range from carrying over.
    panel.Reset();
    c.setup(*this);
    EXPECT_EQ(Run(bets), c.survivors) << c.name;
  }
}

TEST_F(FilterRunTest, HeavyRowsDriveTheWaitDialogInOrder) {
  std::vector<std::string> calls;
  int opened = 0;
  WaitDialogFactory factory = [&] {
    ++opened;
    return std::make_unique<RecordingDialog>(calls);
  };
  panel.SetRowOn(kSumTailRow, true);
  panel.SetConditions(kSumTailRow, "K|和尾值:5");
  FilterBets({"005", "006"}, panel, "2024004", history, prompter, factory);
  EXPECT_EQ(opened, 0);  // a light row wants no dialog

  // This row makes the run open one dialog: SetTotal with the bet count, one StepBy per bet, then
  // Finish.
  panel.SetRowOn(kTraitRow, true);  // on, even without text
  // 006 drops on its sum tail 6, and the textless trait row drops nothing.
  EXPECT_EQ(FilterBets({"005", "006"}, panel, "2024004", history, prompter, factory), Bets{"005"});
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"SetTotal 2", "StepBy 1", "StepBy 1", "Finish"}));

  // A missing dialog module: the run goes on.
  WaitDialogFactory missing = [] { return std::unique_ptr<WaitDialog>(); };
  // A null dialog changes nothing in the result.
  EXPECT_EQ(FilterBets({"005", "006"}, panel, "2024004", history, prompter, missing), Bets{"005"});
}

TEST_F(FilterRunTest, AnEmptyResultCanBeRestored) {
  selection.SetBets({"123", "456"});
  Range(kSumRow, 27, 27);
  // Only 999 has sum 27, so both bets go; Restore brings back the list from before the run.
  RunFilter(selection, panel, history, prompter);
  EXPECT_EQ(selection.bet_list().count(), 0u);
  EXPECT_EQ(selection.bet_list().amount(), 0u);
  selection.Restore(prompter);
  EXPECT_EQ(selection.bets(), (Bets{"123", "456"}));
}

TEST_F(FilterRunTest, IntelligentRowFailsEveryNonBandLine) {
  panel.SetRowOn(kSmartRow, true);
  panel.SetConditions(kSmartRow, "X|1\r\nX|2");
  EXPECT_EQ(Run({"123"}), Bets{});
  // The band 2-2 takes exactly the two failing X lines, so 123 stays.
  panel.SetConditions(kSmartRow, "E|2-2\r\nX|1\r\nX|2");
  EXPECT_EQ(Run({"123"}), Bets{"123"});
}

}  // namespace
}  // namespace kelto
