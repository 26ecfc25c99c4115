/*
 * Tests cover per-position digit picking, bet generation and list conversion, and the
 * NumberSelection model built on them. ToggleDigit, ApplyQuickSelect and RandomDigitPick each
 * yield a digit string for one position. GenerateBets turns three such strings into bets of one
 * bet type, and DirectArrangements, the Group*Forms functions and MergeBets convert whole lists.
 * NumberSelection adds an issue list, the direct radio and group list, button state, row labels
 * and an undo/redo history. Its checks and messages go to a ScriptedPrompter, so each test can
 * assert exactly which prompts were shown, or that none were.
 */
#include "workbench/selection/number_selection.h"

#include <gtest/gtest.h>

#include <set>

#include "workbench/selection/bet_forms.h"
#include "workbench/selection/digit_pick.h"

namespace kelto {
namespace {

using Bets = std::vector<std::string>;

// Toggling keeps the digits ascending: "" → "2" → "02" → "029". Toggling 2 again removes it and
// leaves "09".
TEST(DigitPickTest, ToggleKeepsTheTextAscendingAndRemovesAChosenDigit) {
  std::string s = ToggleDigit("", '2');
  s = ToggleDigit(s, '0');
  EXPECT_EQ(s, "02");
  s = ToggleDigit(s, '9');
  s = ToggleDigit(s, '2');
  EXPECT_EQ(s, "09");
  // A text that is not digits only (from a hand-edited settings file) is not reordered.
  EXPECT_EQ(ToggleDigit("x1", '0'), "x10");
}

// These fifteen items are fixed sets, so the previous "357" has no effect on them; 选号 and 全清 both
// give the empty string. The two other items of the seventeen are not checked here.
TEST(DigitPickTest, QuickSelectItems) {
  std::mt19937 random(1);
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"选号", ""},      {"全清", ""},      {"全选", "0123456789"}, {"奇数", "13579"},
      {"偶数", "02468"}, {"质数", "12357"}, {"合数", "04689"},      {"大数", "56789"},
      {"小数", "01234"}, {"0路", "0369"},   {"1路", "147"},         {"2路", "258"},
      {"大号", "789"},   {"中号", "3456"},  {"小号", "012"}};
  const auto items = QuickSelectItems();
  ASSERT_EQ(items.size(), 17u);
  for (const auto& [item, expected] : cases) {
    const auto it = std::find(items.begin(), items.end(), item);
    // Items are found by their text, and the index passed on is the item's position, so the test
    // does not depend on the list's order.
    ASSERT_NE(it, items.end()) << item;
    EXPECT_EQ(ApplyQuickSelect(static_cast<int>(it - items.begin()), "357", random), expected)
        << item;
  }
}

TEST(DigitPickTest, InvertTakesTheComplementOfThePreviousSelection) {
  std::mt19937 random(1);
  const int invert = 3;
  ASSERT_EQ(QuickSelectItems()[invert], "反选");
  EXPECT_EQ(ApplyQuickSelect(invert, "", random), "0123456789");
  EXPECT_EQ(ApplyQuickSelect(invert, "0123456789", random), "");
  // The complement of "2581" is 0,3,4,6,7,9, given ascending whatever order the input had.
  EXPECT_EQ(ApplyQuickSelect(invert, "2581", random), "034679");
}

TEST(DigitPickTest, RandomPickIsSortedWithoutRepeatsAndMayBeEmpty) {
  bool saw_empty = false, saw_long = false;
  // Over 500 seeds, at least one pick must be empty and one must hold six or more digits, so the
  // size itself is random. Every pick must be ascending, without repeats and digits only.
  for (unsigned seed = 0; seed < 500; ++seed) {
    std::mt19937 random(seed);
    const std::string pick = RandomDigitPick(random);
    EXPECT_LE(pick.size(), 10u);
    EXPECT_TRUE(std::is_sorted(pick.begin(), pick.end()));
    EXPECT_EQ(std::set<char>(pick.begin(), pick.end()).size(), pick.size()) << pick;
    EXPECT_EQ(pick.find_first_not_of("0123456789"), std::string::npos);
    saw_empty = saw_empty || pick.empty();
    saw_long = saw_long || pick.size() >= 6;
  }
  EXPECT_TRUE(saw_empty);
  EXPECT_TRUE(saw_long);
}

struct GenerationCase {
  const char* h;
  const char* t;
  const char* u;
  std::string_view type;
  Bets expected;
};

TEST(BetFormsTest, GenerationPerBetType) {
  // Trace for "12","12","3": the direct bets are 113, 123, 213 and 223. Their group forms are 113,
  // 123 and 223; the pairs 113 and 223 are group-three and 123 is group-six. A triple such as 111
  // is only ever a direct bet.
  const GenerationCase cases[] = {
      {"1", "1", "1", kGroupSixBet, {}},
      {"1", "1", "1", kGroupThreeBet, {}},
      {"1", "1", "1", kGroupBet, {}},
      {"1", "1", "1", kDirectBet, {"111"}},
      {"12", "12", "3", kGroupBet, {"113", "123", "223"}},
      {"12", "12", "3", kGroupThreeBet, {"113", "223"}},
      {"12", "12", "3", kGroupSixBet, {"123"}},
      // Direct betting keeps the enumeration order, hundreds outermost, and the selections' text
      // order.
      {"21", "0", "95", kDirectBet, {"209", "205", "109", "105"}},
  };
  for (const GenerationCase& c : cases) {
    EXPECT_EQ(GenerateBets(c.h, c.t, c.u, c.type), c.expected)
        << c.h << "/" << c.t << "/" << c.u << " " << c.type;
  }
}

TEST(BetFormsTest, GenerationSizesOverFullSelections) {
  const std::string all = "0123456789";
  const Bets direct = GenerateBets(all, all, all, kDirectBet);
  ASSERT_EQ(direct.size(), 1000u);
  EXPECT_EQ(direct.front(), "000");
  EXPECT_EQ(direct[1], "001");
  EXPECT_EQ(direct.back(), "999");
  const Bets group = GenerateBets(all, all, all, kGroupBet);
  // 210 = 90 group-three forms (a pair plus another digit, 10*9) + 120 group-six forms (C(10,3)).
  // The ten triples are in neither.
  EXPECT_EQ(group.size(), 210u);
  EXPECT_TRUE(std::is_sorted(group.begin(), group.end()));
  EXPECT_EQ(GenerateBets(all, all, all, kGroupThreeBet).size(), 90u);
  EXPECT_EQ(GenerateBets(all, all, all, kGroupSixBet).size(), 120u);
}

TEST(BetFormsTest, Conversions) {
  EXPECT_EQ(DirectArrangements({"123"}), (Bets{"123", "132", "213", "231", "312", "321"}));
  // Repeated digits give fewer distinct arrangements: 112 has three, 111 only one.
  EXPECT_EQ(DirectArrangements({"112"}), (Bets{"112", "121", "211"}));
  EXPECT_EQ(DirectArrangements({"111"}), (Bets{"111"}));
  // Malformed rows are skipped, group forms are sorted and each kept once.
  const Bets mixed = {"321", "12", "213", "abc", "112", "111", "1234", "211"};
  EXPECT_EQ(GroupSixForms(mixed), (Bets{"123"}));
  EXPECT_EQ(GroupThreeForms(mixed), (Bets{"112"}));
  EXPECT_EQ(GroupForms(mixed), (Bets{"112", "123"}));
  // MergeBets sorts the list and removes duplicates.
  EXPECT_EQ(MergeBets({"005", "001", "005"}), (Bets{"001", "005"}));
}

class NumberSelectionTest : public ::testing::Test {
 protected:
  // Two issues are listed; the first becomes current, which IssueIsSelectedOnlyFromTheList relies
  // on.
  void SetUp() override { model.SetIssueList({"2024100", "2024099"}); }
  void Pick(const char* h, const char* t, const char* u) {
    model.SetSelection(Position::kHundreds, h);
    model.SetSelection(Position::kTens, t);
    model.SetSelection(Position::kUnits, u);
  }
  NumberSelection model;
  ScriptedPrompter prompter;
};

// Each failing check prompts once, in the order issue, hundreds, tens, units, and leaves the bets
// and the filter button untouched. A selection that is not digits fails with no prompt at all,
// which is why five failed calls give four texts.
TEST_F(NumberSelectionTest, GenerationChecksComeInOrderAndChangeNothing) {
  model.SetBets({"555"});
  NumberSelection no_issue;
  no_issue.SetSelection(Position::kHundreds, "1");
  EXPECT_FALSE(no_issue.Generate(prompter));
  Pick("", "", "");
  EXPECT_FALSE(model.Generate(prompter));
  Pick("1", "", "");
  EXPECT_FALSE(model.Generate(prompter));
  Pick("1", "2", "");
  EXPECT_FALSE(model.Generate(prompter));
  Pick("1", "2a", "3");  // not digits: nothing at all
  EXPECT_FALSE(model.Generate(prompter));
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"请选择期号！", "请选择百位数！",
                                                        "请选择十位数！", "请选择个位数！"}));
  for (const Prompt& p : prompter.prompts()) {
    EXPECT_EQ(p.title, kApplicationTitle);
    EXPECT_EQ(p.buttons, PromptButtons::kOk);
  }
  EXPECT_EQ(model.bets(), Bets{"555"});
  EXPECT_FALSE(model.buttons().filter);
}

TEST_F(NumberSelectionTest, GenerationSetsButtonsByBetType) {
  Pick("12", "12", "3");
  ASSERT_TRUE(model.Generate(prompter));
  // Four direct bets at an amount of 8 is 2 per bet. Generated rows are labelled with a leading
  // space (" 1"), while after Merge they are not.
  EXPECT_EQ(model.bet_list().count(), 4u);
  EXPECT_EQ(model.bet_list().amount(), 8u);
  EXPECT_EQ(model.bet_list().RowLabel(1), " 1");
  EXPECT_TRUE(model.buttons().to_group_six);
  EXPECT_TRUE(model.buttons().to_group_three);
  EXPECT_TRUE(model.buttons().toggle);
  EXPECT_EQ(model.buttons().toggle_caption, kToGroupCaption);
  EXPECT_TRUE(model.buttons().filter);

  // Choosing group item 1 makes the next generation give group-three bets. A group type disables
  // both group conversion buttons and turns the toggle into the way back to direct.
  model.ChooseGroupType(1);
  EXPECT_EQ(model.bet_type(), kGroupThreeBet);
  EXPECT_FALSE(model.direct_radio());
  ASSERT_TRUE(model.Generate(prompter));
  EXPECT_EQ(model.bets(), (Bets{"113", "223"}));
  EXPECT_FALSE(model.buttons().to_group_six);
  EXPECT_FALSE(model.buttons().to_group_three);
  EXPECT_EQ(model.buttons().toggle_caption, kToDirectCaption);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(NumberSelectionTest, GroupSixConversionWithoutGroupSixNumbersKeepsTheList) {
  // With no group-six bet, the conversion only prompts: the list and the direct radio stay. The
  // group-three conversion that follows keeps 112 and drops the triple.
  model.SetBets({"112", "111"});
  model.ConvertToGroupSix(prompter);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"投注结果中没有组六码！"});
  EXPECT_EQ(model.bets(), (Bets{"112", "111"}));
  EXPECT_TRUE(model.direct_radio());

  model.ConvertToGroupThree(prompter);
  EXPECT_EQ(model.bets(), Bets{"112"});
  EXPECT_EQ(model.bet_type(), kGroupThreeBet);
  EXPECT_EQ(model.group_type_index(), 1);
  EXPECT_FALSE(model.direct_radio());
  EXPECT_FALSE(model.buttons().to_group_six);
  EXPECT_EQ(model.buttons().toggle_caption, kToDirectCaption);
  model.SetBets({"111"});
  model.ConvertToGroupThree(prompter);
  EXPECT_EQ(prompter.texts().back(), "投注结果中没有组三码！");
}

// Each group conversion puts the type controls on its own item, disables the two group buttons,
// offers the way back to direct bets and numbers the rows " n" again even after a merge.
TEST_F(NumberSelectionTest, GroupConversionsSetTypeButtonsAndNumbering) {
  // convert is a plain function pointer, so the lambdas below capture nothing.
  struct Case {
    const char* name;
    void (*convert)(NumberSelection&, Prompter&);
    Bets expected;
    std::string_view type;
    int item;
  };
  const Case cases[] = {
      {"six",
       [](NumberSelection& m, Prompter& p) { m.ConvertToGroupSix(p); },
       {"123"},
       kGroupSixBet,
       2},
      {"three",
       [](NumberSelection& m, Prompter& p) { m.ConvertToGroupThree(p); },
       {"112"},
       kGroupThreeBet,
       1},
      {"toggle",
       [](NumberSelection& m, Prompter&) { m.ConvertToggle(); },
       {"112", "123"},
       kGroupBet,
       0},
  };
  for (const Case& c : cases) {
    NumberSelection m;
    // The group list is left on item 2 before switching to direct, so an expected item of 0 or 1
    // proves the conversion itself moves it. Merge sorts the list and drops the space from the
    // labels, which each conversion must bring back.
    m.ChooseGroupType(2);
    m.ChooseDirect();
    m.SetBets({"321", "211", "111", "213"});
    m.Merge();
    ASSERT_EQ(m.bet_list().RowLabel(1), "1") << c.name;
    c.convert(m, prompter);
    EXPECT_EQ(m.bets(), c.expected) << c.name;
    EXPECT_EQ(m.bet_type(), c.type) << c.name;
    EXPECT_EQ(m.group_type_index(), c.item) << c.name;
    EXPECT_FALSE(m.direct_radio()) << c.name;
    EXPECT_FALSE(m.buttons().to_group_six) << c.name;
    EXPECT_FALSE(m.buttons().to_group_three) << c.name;
    EXPECT_TRUE(m.buttons().toggle) << c.name;
    EXPECT_EQ(m.buttons().toggle_caption, kToDirectCaption) << c.name;
    EXPECT_TRUE(m.buttons().filter) << c.name;
    EXPECT_EQ(m.bet_list().RowLabel(1), " 1") << c.name;
  }
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(NumberSelectionTest, TypeControls) {
  model.ChooseGroupType(2);
  EXPECT_EQ(model.bet_type(), kGroupSixBet);
  EXPECT_FALSE(model.direct_radio());
  model.ChooseDirect();
  EXPECT_EQ(model.bet_type(), kDirectBet);
  EXPECT_TRUE(model.direct_radio());
  // The group radio always starts over on the list's first item.
  model.ChooseGroup();
  EXPECT_EQ(model.bet_type(), kGroupBet);
  EXPECT_EQ(model.group_type_index(), 0);
  EXPECT_FALSE(model.direct_radio());
}

// A generation that yields nothing still counts as made: the list empties, the buttons follow the
// bet type and the setup gets saved.
TEST_F(NumberSelectionTest, AnEmptyGenerationStillReplacesTheList) {
  // All three positions on "1" give only 111, which group-six rejects. The generated list is
  // therefore empty, yet Generate succeeds and "555" is replaced.
  model.SetBets({"555"});
  Pick("1", "1", "1");
  model.ChooseGroupType(2);
  ASSERT_TRUE(model.Generate(prompter));
  EXPECT_EQ(model.bet_list().count(), 0u);
  EXPECT_EQ(model.bet_list().amount(), 0u);
  EXPECT_TRUE(model.buttons().filter);
  EXPECT_TRUE(model.buttons().toggle);
  EXPECT_EQ(model.buttons().toggle_caption, kToDirectCaption);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(NumberSelectionTest, ToggleConvertsBothWays) {
  Pick("1", "12", "21");
  ASSERT_TRUE(model.Generate(prompter));  // 112 111 122 121
  model.ConvertToggle();
  // Toggling to group keeps the group forms 112 and 122 (121 sorts to 112, and 111 is dropped).
  // Toggling back expands each into its three arrangements, sorted.
  EXPECT_EQ(model.bets(), (Bets{"112", "122"}));
  EXPECT_EQ(model.bet_type(), kGroupBet);
  EXPECT_EQ(model.group_type_index(), 0);
  EXPECT_EQ(model.buttons().toggle_caption, kToDirectCaption);
  model.ConvertToggle();
  EXPECT_EQ(model.bets(), (Bets{"112", "121", "122", "211", "212", "221"}));
  EXPECT_EQ(model.bet_type(), kDirectBet);
  EXPECT_TRUE(model.direct_radio());
  EXPECT_TRUE(model.buttons().to_group_six);
  EXPECT_EQ(model.buttons().toggle_caption, kToGroupCaption);
  // To group with only triples: nothing changes, nothing is said.
  model.SetBets({"111", "222"});
  model.ConvertToggle();
  EXPECT_EQ(model.bets(), (Bets{"111", "222"}));
  EXPECT_EQ(model.buttons().toggle_caption, kToGroupCaption);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(NumberSelectionTest, ListMaintenance) {
  // Two bets give an amount of 4, and Merge labels rows without the leading space.
  model.SetBets({"005", "001", "005"});
  model.Merge();
  EXPECT_EQ(model.bets(), (Bets{"001", "005"}));
  EXPECT_EQ(model.bet_list().amount(), 4u);
  EXPECT_EQ(model.bet_list().RowLabel(2), "2");
  model.SetBets({"001", "002", "003"});
  model.Reverse();
  EXPECT_EQ(model.bets(), (Bets{"003", "002", "001"}));
  model.Reverse();
  EXPECT_EQ(model.bets(), (Bets{"001", "002", "003"}));
  model.Clear();
  EXPECT_EQ(model.bet_list().count(), 0u);
}

TEST_F(NumberSelectionTest, RestoreStepsBackThroughTheListsHistoryAndRedoStepsForward) {
  model.Restore(prompter);  // nothing has happened: nothing, silently
  EXPECT_TRUE(model.bets().empty());
  EXPECT_TRUE(prompter.prompts().empty());

  model.SetBets({"005", "001", "005"});  // a scheme file
  model.Merge();
  model.TakePreFilterCopy();
  model.SetFilterResult({});  // a run that removed every bet
  // Two steps are recorded, one for the merge and one for the run, and the restores below undo the
  // run first, then the merge.
  EXPECT_EQ(model.undo_steps(), 2u);

  model.Restore(prompter);
  EXPECT_EQ(model.bets(), (Bets{"001", "005"})) << "the list the emptying run started from";
  EXPECT_EQ(model.bet_list().RowLabel(1), "1");
  model.Restore(prompter);
  EXPECT_EQ(model.bets(), (Bets{"005", "001", "005"}));
  EXPECT_TRUE(prompter.prompts().empty());
  model.Restore(prompter);  // no step back after a run: said
  EXPECT_EQ(model.bets(), (Bets{"005", "001", "005"}));
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0], (Prompt{"没有数可恢复", kSystemTitle}));

  // Both undone steps can be redone in order, ending on the run's empty result; a third Redo has
  // nothing left to do.
  EXPECT_EQ(model.redo_steps(), 2u);
  EXPECT_TRUE(model.Redo());
  EXPECT_EQ(model.bets(), (Bets{"001", "005"}));
  EXPECT_TRUE(model.Redo());
  EXPECT_TRUE(model.bets().empty());
  EXPECT_FALSE(model.Redo());

  // A new command after stepping back drops the steps forward.
  model.Restore(prompter);
  model.ConvertToggle();
  EXPECT_EQ(model.redo_steps(), 0u);
  EXPECT_FALSE(model.Redo());
}

TEST_F(NumberSelectionTest, TheHistoryKeepsTheLastTwentySteps) {
  // Twenty-five lists 100..124 make 24 changes, and only the latest 20 are kept. Twenty restores
  // therefore land on "104".
  for (int i = 0; i < 25; ++i) model.SetBets({std::to_string(100 + i)});
  EXPECT_EQ(model.undo_steps(), 20u);
  for (int i = 0; i < 20; ++i) model.Restore(prompter);
  EXPECT_EQ(model.bets(), Bets{"104"}) << "the oldest steps went first";
  model.Clear();
  // Clear pushed "104", so one restore brings it back.
  model.Restore(prompter);
  EXPECT_EQ(model.bets(), Bets{"104"}) << "clearing is a step too";
}

TEST_F(NumberSelectionTest, SelectAllAlternatesAndInvertOnlyMovesThePicture) {
  model.SelectOrClearAll();
  EXPECT_EQ(model.selection(Position::kTens), "0123456789");
  EXPECT_EQ(model.select_all_picture(), kClearAllPicture);
  model.SelectOrClearAll();
  EXPECT_EQ(model.selection(Position::kUnits), "");
  EXPECT_EQ(model.select_all_picture(), kSelectAllPicture);

  model.InvertAll();  // all full now, but the next press still selects
  EXPECT_EQ(model.selection(Position::kHundreds), "0123456789");
  EXPECT_EQ(model.select_all_picture(), kClearAllPicture);
  model.SelectOrClearAll();
  EXPECT_EQ(model.selection(Position::kHundreds), "0123456789");

  // Tens goes from "0246" to "135789", units from full to empty and hundreds from full to empty.
  // With results this mixed, InvertAll leaves the picture as it was.
  model.SetSelection(Position::kTens, "0246");
  model.InvertAll();
  EXPECT_EQ(model.selection(Position::kTens), "135789");
  EXPECT_EQ(model.selection(Position::kUnits), "");
  EXPECT_EQ(model.select_all_picture(), kClearAllPicture);  // mixed: unchanged
}

TEST_F(NumberSelectionTest, QuickSelectShowsTheChosenItem) {
  model.SetSelection(Position::kUnits, "13");
  // 反选 of "13" gives the other eight digits, and the position keeps showing item 3 until
  // ResetSelections puts it back on 0.
  model.QuickSelect(Position::kUnits, 3);  // 反选
  EXPECT_EQ(model.selection(Position::kUnits), "02456789");
  EXPECT_EQ(model.quick_select_item(Position::kUnits), 3);
  model.ResetSelections();
  EXPECT_EQ(model.quick_select_item(Position::kUnits), 0);
  EXPECT_EQ(model.selection(Position::kUnits), "");
}

TEST_F(NumberSelectionTest, IssueIsSelectedOnlyFromTheList) {
  // The first listed issue is current at the start. An issue outside the list is refused and
  // leaves the current one in place.
  EXPECT_EQ(model.issue(), "2024100");
  EXPECT_TRUE(model.SelectIssue("2024099"));
  EXPECT_FALSE(model.SelectIssue("2023001"));
  EXPECT_EQ(model.issue(), "2024099");
}

}  // namespace
}  // namespace kelto
