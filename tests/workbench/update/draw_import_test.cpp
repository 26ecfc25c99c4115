/*
 * Tests ImportDraws, which stores parsed draws in Issue_3D, fills each stored row's CWH, RSM, NAP
 * and AEL columns and keeps one empty-result row for the issue after the newest draw. The summary
 * counts new draws, rows whose result or date changed, and rows whose characteristics were
 * computed again. Changing a stored result first asks the Prompter; with none, or a no, nothing is
 * written, and a failure while storing characteristics also leaves the database as it was.
 */
#include "workbench/update/draw_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/prompter.h"
#include "common/text_file.h"
#include "tests/support/draw_database_fixture.h"
#include "workbench/update/characteristics_db.h"

namespace kelto {
namespace {

using testing::TempDrawDatabase;
using V = std::vector<std::string>;

// A parse failure is non-fatal here: it is reported and whatever was parsed is still returned.
std::vector<DrawLine> Draws(const char* text) {
  DrawFile file = ParseDrawFile(text);
  EXPECT_TRUE(file.ok()) << file.error;
  return file.draws;
}

// A draw dated 31 December is followed by issue 001 of the next year; on the 30th the number just
// goes up by one.
TEST(DrawImportTest, NextIssue) {
  EXPECT_EQ(NextIssue(2024100, "2024-04-20 20:30:00"), 2024101);
  EXPECT_EQ(NextIssue(2024357, "2024-12-30"), 2024358);
  EXPECT_EQ(NextIssue(2024358, "2024-12-31 20:30:00"), 2025001);
  EXPECT_EQ(NextIssue(2024358, ""), 2024359);  // without a date only the number can go on
}

// The file is out of order, yet 2024003 is measured against 2024002: 150 against 268 falls at all
// three places, 降降降.
TEST(DrawImportTest, StoresNewDrawsFillsThemAndOpensTheNextIssue) {
  TempDrawDatabase db;
  const ImportSummary s = ImportDraws(
      Draws("2024001,258,2024-01-01\n2024003,150,2024-01-03\n2024002,268,2024-01-02\n"), nullptr);
  ASSERT_TRUE(s.ok) << s.error;
  EXPECT_EQ(s.imported, 3);
  EXPECT_EQ(s.updated, 0);
  EXPECT_EQ(s.filled, 3);
  EXPECT_EQ(db.Column("SELECT Issue, Result FROM Issue_3D ORDER BY Issue DESC", "Result"),
            (V{"", "150", "268", "258"}));
  EXPECT_EQ(db.Column("SELECT Issue FROM Issue_3D ORDER BY Issue DESC LIMIT 1", "Issue"),
            V{"2024004"});
  // Draw and sale times are the draw date with fixed clock times, 20:30:00 and 08:30:00.
  EXPECT_EQ(db.Column("SELECT * FROM Issue_3D WHERE Issue=2024002", "R_Time"),
            V{"2024-01-02 20:30:00"});
  EXPECT_EQ(db.Column("SELECT * FROM Issue_3D WHERE Issue=2024002", "S_Time"),
            V{"2024-01-02 08:30:00"});
  EXPECT_EQ(db.Column("SELECT * FROM Issue_3D WHERE Issue=2024003", "AEL"), V{"降降降"});
}

// Against 222 and 111, the 333 of 2024003 is middle at each place; once 2024002 becomes 333 it
// repeats.
TEST(DrawImportTest, AChangedResultIsStoredAndEveryLaterDrawIsMeasuredAgain) {
  TempDrawDatabase db;
  ASSERT_TRUE(
      ImportDraws(Draws("2024001,111\n2024002,222\n2024003,333\n2024004,444\n"), nullptr).ok);
  ASSERT_EQ(db.Column("SELECT RSM FROM Issue_3D WHERE Issue=2024003", "RSM"), V{"中中中"});

  // 2024002 was wrong; 2024005 is new; 2024001 is given again unchanged.
  ScriptedPrompter yes;
  yes.Script(PromptAnswer::kYes);
  const ImportSummary s =
      ImportDraws(Draws("2024002,333\n2024005,555\n2024001,111\n"), nullptr, &yes);
  ASSERT_TRUE(s.ok) << s.error;
  EXPECT_EQ(yes.prompts().size(), 1u);
  EXPECT_EQ(s.imported, 1);  // 2024005 was the open next issue, and is drawn now
  // Only 2024002 counts as updated; the unchanged 2024001 is neither updated nor measured again.
  EXPECT_EQ(s.updated, 1);
  EXPECT_EQ(s.filled, 4);  // 2024002 to 2024005
  EXPECT_EQ(db.Column("SELECT RSM FROM Issue_3D WHERE Issue=2024003", "RSM"), V{"复复复"});
  // Every stored label must match a lookup over the draws as they now stand.
  for (const char* issue : {"2024001", "2024002", "2024003", "2024004", "2024005"}) {
    const std::string result =
        db.Column(std::string("SELECT Result FROM Issue_3D WHERE Issue=") + issue, "Result")[0];
    EXPECT_EQ(db.Column(std::string("SELECT CWH FROM Issue_3D WHERE Issue=") + issue, "CWH"),
              V{GetCWHCharacter(issue, result)});
    EXPECT_EQ(db.Column(std::string("SELECT NAP FROM Issue_3D WHERE Issue=") + issue, "NAP"),
              V{GetNAPCharacter(issue, result)});
  }
}

// Changing a stored result needs a yes; new draws and dates alone are stored without a question.
TEST(DrawImportTest, ChangingStoredResultsIsAskedFirstAndNothingIsStoredWithoutAYes) {
  TempDrawDatabase db;
  ASSERT_TRUE(ImportDraws(Draws("2024001,111\n2024002,222\n2024003,333\n"), nullptr).ok);
  const std::string file = db.file().string();
  // Comparing raw file bytes shows that no write reached the database, not even a partial one.
  const auto bytes = [&file] {
    std::string b;
    text::ReadFileBytes(file, b);
    return b;
  };
  const std::string before = bytes();
  const std::vector<DrawLine> draws = Draws("2024002,999\n2024003,000\n2024004,444\n");
  ScriptedPrompter no;
  no.Script(PromptAnswer::kNo);
  // No prompter declines the same way as a no: the new 2024004 is not stored either, and the
  // summary still reports the corrections.
  for (Prompter* prompter : {static_cast<Prompter*>(nullptr), static_cast<Prompter*>(&no)}) {
    const ImportSummary s = ImportDraws(draws, nullptr, prompter);
    EXPECT_FALSE(s.ok);
    EXPECT_TRUE(s.declined);
    EXPECT_EQ(s.corrections.count, 2);
    EXPECT_EQ(s.corrections.first_issue, 2024002);
    EXPECT_EQ(bytes(), before);
  }
  ASSERT_EQ(no.prompts().size(), 1u);
  EXPECT_EQ(no.prompts()[0].buttons, PromptButtons::kYesNo);
  EXPECT_EQ(no.texts()[0],
            "所选文件会改动已保存的 2 期开奖号码（例如第2024002期：已保存 222，文件中为 999）。\n"
            "如果这是另一种彩票的开奖数据，请选择“否”。\n要改动这些已保存的开奖号码吗？");

  // A result that matches with only a new date, plus a new draw, must not raise a prompt.
  ScriptedPrompter silent;
  const ImportSummary added =
      ImportDraws(Draws("2024003,333,2024-01-03\n2024004,444\n"), nullptr, &silent);
  ASSERT_TRUE(added.ok) << added.error;
  EXPECT_EQ(added.imported, 1);
  EXPECT_EQ(added.updated, 1);  // the date of 2024003
  EXPECT_TRUE(silent.prompts().empty());
}

TEST(DrawImportTest, ADateAloneIsUpdatedWithoutTouchingCharacteristics) {
  TempDrawDatabase db;
  ASSERT_TRUE(ImportDraws(Draws("2024001,111,2024-01-01\n2024002,222\n"), nullptr).ok);
  // Only the date of 2024001 changes, so nothing is measured again: filled stays 0.
  const ImportSummary s = ImportDraws(Draws("2024001,111,2024-01-05\n2024002,222\n"), nullptr);
  ASSERT_TRUE(s.ok);
  EXPECT_EQ(s.imported, 0);
  EXPECT_EQ(s.updated, 1);
  EXPECT_EQ(s.filled, 0);
  EXPECT_EQ(db.Column("SELECT R_Time FROM Issue_3D WHERE Issue=2024001", "R_Time"),
            V{"2024-01-05 20:30:00"});
}

TEST(DrawImportTest, AnOvertakenEmptyIssueIsDroppedAtTheTurnOfTheYear) {
  TempDrawDatabase db;
  // The last draw of 2024 fell on the 30th, so 2024359 looked like the next issue.
  ASSERT_TRUE(ImportDraws(Draws("2024358,123,2024-12-30\n"), nullptr).ok);
  ASSERT_EQ(db.Column("SELECT Issue FROM Issue_3D WHERE Result=''", "Issue"), V{"2024359"});
  // Importing 2025001 drops the empty 2024359 and opens 2025002.
  ASSERT_TRUE(ImportDraws(Draws("2025001,456,2025-01-01\n"), nullptr).ok);
  EXPECT_EQ(db.Column("SELECT Issue FROM Issue_3D ORDER BY Issue", "Issue"),
            (V{"2024358", "2025001", "2025002"}));
  // The 2025 draw is measured against 2024358, not against an empty row.
  EXPECT_EQ(db.Column("SELECT RSM FROM Issue_3D WHERE Issue=2025001", "RSM"), V{"中中中"});
  // 456 against 123 rises at every place.
  EXPECT_EQ(db.Column("SELECT AEL FROM Issue_3D WHERE Issue=2025001", "AEL"), V{"升升升"});

  // Drawn on 31 December, 2025002 opens 2026001 rather than 2025003.
  ASSERT_TRUE(ImportDraws(Draws("2025002,789,2025-12-31\n"), nullptr).ok);
  EXPECT_EQ(db.Column("SELECT Issue FROM Issue_3D WHERE Result=''", "Issue"), V{"2026001"});
}

TEST(DrawImportTest, AnEmptyFileLeavesAnEmptyDatabaseWithoutANextIssue) {
  TempDrawDatabase db;
  // With no draw at all no next issue can be opened, so the table stays empty.
  const ImportSummary s = ImportDraws({}, nullptr);
  ASSERT_TRUE(s.ok) << s.error;
  EXPECT_EQ(s.imported + s.updated + s.filled, 0);
  EXPECT_EQ(db.Column("SELECT Issue FROM Issue_3D", "Issue"), V{});
}

// When the characteristics cannot be stored, the draws are not stored either: a database never
// holds draws that a later run would judge on empty characteristics.
TEST(DrawImportTest, DrawsAndTheirCharacteristicsAreStoredTogetherOrNotAtAll) {
  TempDrawDatabase db;
  ASSERT_TRUE(ImportDraws(Draws("2024001,111\n"), nullptr).ok);
  ASSERT_TRUE(
      db.Exec({"CREATE TRIGGER refuse_characteristics BEFORE UPDATE OF CWH ON Issue_3D "
               "WHEN NEW.CWH <> '' BEGIN SELECT RAISE(ABORT, 'refused'); END"}));
  const ImportSummary s = ImportDraws(Draws("2024002,222\n2024003,333\n"), nullptr);
  EXPECT_FALSE(s.ok);
  EXPECT_NE(s.error.find("nothing imported"), std::string::npos) << s.error;
  EXPECT_EQ(db.Column("SELECT Issue FROM Issue_3D ORDER BY Issue", "Issue"),
            (V{"2024001", "2024002"}));  // the drawn issue and the open one, as before
  EXPECT_EQ(db.Column("SELECT Result FROM Issue_3D WHERE Issue=2024002", "Result"), V{""});
}

}  // namespace
}  // namespace kelto
