/*
 * Tests drive FilterPanel through its setters and read the flags that result. The panel holds
 * per-row state by index (on, range, value and tolerance boxes, conditions, kill digits),
 * per-group select-all and tolerance boxes, and a total tolerance section. The pinned rules: Reset
 * restores list default ranges and turns everything off. A group's select_all follows its rows,
 * except in group A. Total tolerance enables tolerance boxes only on rows that are on, and group
 * tolerance marks or clears rows. A condition row takes part only when its text holds more than
 * blanks.
 */
#include "workbench/selection/filter_panel.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

// The range and on state are edited before Reset to show that it restores list defaults instead of
// keeping the edits: row 2 goes back to 0..27, row 5 to 1..3, the total to 0..2.
TEST(FilterPanelTest, InitialStateHasListDefaultsAndEverythingOff) {
  FilterPanel panel;
  panel.SetRange(2, 5, 9);
  panel.SetRowOn(2, true);
  panel.Reset();
  EXPECT_EQ(panel.row(2).from, 0);
  EXPECT_EQ(panel.row(2).to, 27);
  EXPECT_EQ(panel.row(5).from, 1);
  EXPECT_EQ(panel.row(5).to, 3);
  EXPECT_FALSE(panel.row(2).on);
  EXPECT_FALSE(panel.row(2).value_enabled);
  EXPECT_EQ(panel.total().from, 0);
  EXPECT_EQ(panel.total().to, 2);
  EXPECT_FALSE(panel.total().lists_enabled);
}

// Rows 18..23 form group D here. select_all turns on only with the last of them and off again when
// any one is unchecked, and unchecking row 20 also disables its value input.
TEST(FilterPanelTest, LastRowOfAGroupChecksSelectAllButNotInGroupA) {
  FilterPanel panel;
  for (int i = 18; i <= 22; ++i) panel.SetRowOn(i, true);
  EXPECT_FALSE(panel.group(RowGroup::kD).select_all);
  panel.SetRowOn(23, true);
  EXPECT_TRUE(panel.group(RowGroup::kD).select_all);
  panel.SetRowOn(20, false);
  EXPECT_FALSE(panel.group(RowGroup::kD).select_all);
  EXPECT_FALSE(panel.row(20).value_enabled);

  for (int i = 0; i <= 5; ++i) panel.SetRowOn(i, true);
  // In group A, all six rows 0..5 being on still leaves select_all off.
  EXPECT_FALSE(panel.group(RowGroup::kA).select_all);
}

TEST(FilterPanelTest, TotalToleranceGatesTheToleranceBoxes) {
  FilterPanel panel;
  panel.SetRowOn(2, true);
  EXPECT_FALSE(panel.row(2).tolerance_enabled);
  // While total tolerance is off, the row's box is disabled and setting it has no effect.
  panel.SetRowTolerance(2, true);  // disabled box: ignored
  EXPECT_FALSE(panel.row(2).tolerance);

  panel.SetTotalTolerance(true);
  EXPECT_TRUE(panel.row(2).tolerance_enabled);
  EXPECT_FALSE(panel.row(3).tolerance_enabled);  // off rows stay disabled
  EXPECT_TRUE(panel.group(RowGroup::kK).tolerance_enabled);
  EXPECT_TRUE(panel.total().lists_enabled);
  panel.SetRowTolerance(2, true);
  panel.SetRowOn(12, true);
  // Group tolerance marks only rows that are on at that moment: row 12 was on, row 13 was not.
  panel.SetGroupTolerance(RowGroup::kK, true);
  EXPECT_TRUE(panel.row(12).tolerance);
  EXPECT_FALSE(panel.row(13).tolerance);  // only rows that are on

  panel.SetRowOn(2, false);  // the mark stays but is locked
  EXPECT_TRUE(panel.row(2).tolerance);
  EXPECT_FALSE(panel.row(2).tolerance_enabled);

  // Switching total tolerance off and on again clears every mark and the group box. Boxes of rows
  // still on, such as 12, are enabled again.
  panel.SetTotalTolerance(false);
  panel.SetTotalTolerance(true);
  EXPECT_FALSE(panel.AnyToleranceMarked());
  EXPECT_FALSE(panel.group(RowGroup::kK).tolerance);
  EXPECT_TRUE(panel.row(12).tolerance_enabled);
}

TEST(FilterPanelTest, GroupToleranceUncheckClearsEveryRowOfTheGroup) {
  FilterPanel panel;
  panel.SetTotalTolerance(true);
  panel.SetGroupSelectAll(RowGroup::kE, true);
  EXPECT_TRUE(panel.group(RowGroup::kE).select_all);
  panel.SetGroupTolerance(RowGroup::kE, true);
  panel.SetRowOn(25, false);
  // Unchecking the group box clears the marks on rows 24..29, including row 25, which was turned
  // off after the marks were set.
  panel.SetGroupTolerance(RowGroup::kE, false);
  for (int i = 24; i <= 29; ++i) EXPECT_FALSE(panel.row(i).tolerance) << i;
}

TEST(FilterPanelTest, GroupASelectAllAndItsToleranceBox) {
  FilterPanel panel;
  panel.SetTotalTolerance(true);
  panel.SetGroupSelectAll(RowGroup::kA, true);
  EXPECT_TRUE(panel.group(RowGroup::kA).tolerance_enabled);
  // The "容错" box follows the rows that are on: checked once all of them are marked.
  for (int i = 0; i < 5; ++i) panel.SetRowTolerance(i, true);
  // Five of the six rows marked is not enough. The sixth mark checks the box, and removing any
  // mark unchecks it again.
  EXPECT_FALSE(panel.group(RowGroup::kA).tolerance);
  panel.SetRowTolerance(5, true);
  EXPECT_TRUE(panel.group(RowGroup::kA).tolerance);
  panel.SetRowTolerance(0, false);
  EXPECT_FALSE(panel.group(RowGroup::kA).tolerance);

  // Unselecting group A turns off all its rows, clears their marks and disables the group's
  // tolerance box.
  panel.SetGroupSelectAll(RowGroup::kA, false);
  EXPECT_FALSE(panel.group(RowGroup::kA).tolerance_enabled);
  for (int i = 0; i <= 5; ++i) {
    EXPECT_FALSE(panel.row(i).on);
    EXPECT_FALSE(panel.row(i).tolerance) << i;
  }
}

TEST(FilterPanelTest, ConditionRowTakesPartOnlyWithText) {
  FilterPanel panel;
  panel.SetRowOn(18, true);
  EXPECT_FALSE(panel.TakesPart(18));
  // Spaces and line breaks alone count as no text.
  panel.SetConditions(18, " \r\n ");
  EXPECT_FALSE(panel.TakesPart(18));
  panel.SetConditions(18, "K|和尾值:1");
  EXPECT_TRUE(panel.TakesPart(18));
  panel.SetRowOn(12, true);
  EXPECT_TRUE(panel.TakesPart(12));  // a kill row with no digit takes part and kills nothing
}

}  // namespace
}  // namespace kelto
