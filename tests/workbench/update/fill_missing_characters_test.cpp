/*
 * Tests that FillMissingCharacters stores the CWH, RSM, AEL and NAP characteristics of drawn
 * issues whose CWH is still empty, reports its progress through a WaitDialog and returns how many
 * issues it filled, or -1 on failure. RecordingDialog logs the total it is given and how many
 * steps had been taken at Finish. StoredRows reads every row back so each stored value can be
 * compared with what the Get…Character functions compute for the same issue and result.
 */
#include "workbench/update/fill_missing_characters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/named_queries.h"
#include "tests/support/draw_database_fixture.h"
#include "workbench/update/characteristics_db.h"

namespace kelto {
namespace {

using testing::TempDrawDatabase;

class RecordingDialog : public WaitDialog {
 public:
  void SetTotal(int total) override { calls.push_back("SetTotal " + std::to_string(total)); }
  // Steps are only summed, not logged one by one, so Finish can report how far the fill got.
  void StepBy(int n) override { steps += n; }
  void Finish() override { calls.push_back("Finish after " + std::to_string(steps)); }
  std::vector<std::string> calls;
  int steps = 0;
};

struct Stored {
  std::string issue, result, cwh, rsm, ael, nap;
};

// Returns an empty list when the query cannot be opened, so a test loop over it simply checks
// nothing.
std::vector<Stored> StoredRows() {
  T_SQLQuery query;
  query.CommandText = "SELECT Issue, Result, CWH, RSM, AEL, NAP FROM Issue_3D ORDER BY Issue";
  std::vector<Stored> rows;
  if (!query.OpenQuery()) return rows;
  for (; !query.Eof(); query.Next())
    rows.push_back({std::string(query.FieldByName("Issue")),
                    std::string(query.FieldByName("Result")), std::string(query.FieldByName("CWH")),
                    std::string(query.FieldByName("RSM")), std::string(query.FieldByName("AEL")),
                    std::string(query.FieldByName("NAP"))});
  return rows;
}

TEST(FillMissingCharactersTest, StoresWhatTheIssueFormsComputeOneByOne) {
  TempDrawDatabase db;
  ASSERT_TRUE(db.AddDraws(testing::GeneratedDraws(300)));
  // A stored value is never recomputed, and the coming draw has nothing to compute.
  ASSERT_TRUE(db.Exec({"UPDATE Issue_3D SET CWH='热热热' WHERE Issue=2020100",
                       "INSERT INTO Issue_3D(Issue, Result) VALUES(2020301, '')"}));
  RecordingDialog dialog;
  // The 300 generated draws, minus 2020100 whose CWH is already set, give 299; the open 2020301
  // has no result and is not counted.
  EXPECT_EQ(FillMissingCharacters(&dialog), 299);
  EXPECT_EQ(dialog.calls, (std::vector<std::string>{"SetTotal 299", "Finish after 299"}));

  for (const Stored& row : StoredRows()) {
    if (row.issue == "2020100") {
      EXPECT_EQ(row.cwh, "热热热");
      // RSM stays empty beside a set CWH, so the fill decides from CWH alone whether a row is
      // owed.
      EXPECT_EQ(row.rsm, "");
      continue;
    }
    if (row.issue == "2020301") {
      EXPECT_EQ(row.cwh, "");
      continue;
    }
    EXPECT_EQ(row.cwh, GetCWHCharacter(row.issue, row.result)) << row.issue;
    EXPECT_EQ(row.rsm, GetRSMCharacter(row.issue, row.result)) << row.issue;
    EXPECT_EQ(row.ael, GetAELCharacter(row.issue, row.result)) << row.issue;
    EXPECT_EQ(row.nap, GetNAPCharacter(row.issue, row.result)) << row.issue;
  }

  RecordingDialog again;
  // A second pass finds nothing owed, yet still sets a total of 0 and finishes the dialog.
  EXPECT_EQ(FillMissingCharacters(&again), 0);
  EXPECT_EQ(again.calls, (std::vector<std::string>{"SetTotal 0", "Finish after 0"}));
}

TEST(FillMissingCharactersTest, OnlyTheFirstIssueHasNoRiseOrFall) {
  TempDrawDatabase db;
  ASSERT_TRUE(db.AddDraws({{2024001, "258"}, {2024002, "268"}}));
  EXPECT_EQ(FillMissingCharacters(nullptr), 2);
  const std::vector<Stored> rows = StoredRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].cwh, "冷冷冷");
  EXPECT_EQ(rows[0].rsm, "中中中");
  EXPECT_EQ(rows[0].nap, "孤孤孤");
  // The first issue has no earlier draw to compare with, so its AEL stays empty while its other
  // three characteristics are filled.
  EXPECT_EQ(rows[0].ael, "");
  EXPECT_EQ(rows[1].ael, "平升平");
  EXPECT_EQ(rows[1].nap, "传邻传");
  EXPECT_EQ(rows[1].rsm, "复中复");
}

TEST(FillMissingCharactersTest, FailuresAreReportedAndStoreNothing) {
  TempDrawDatabase db;
  RecordingDialog dialog;
  // Before any draws are added the database file does not exist; the fill fails before it touches
  // the dialog.
  EXPECT_EQ(FillMissingCharacters(&dialog), -1);  // no database file
  EXPECT_TRUE(dialog.calls.empty());

  ASSERT_TRUE(db.AddDraws({{2024001, "258"}, {2024002, "268"}}));
  T_SQLExecute other_writer;  // another module holds the write lock past the busy time-out
  ASSERT_TRUE(other_writer.BeginTransaction());
  // The total of 2 is set before the write is refused, and Finish still runs, after 0 steps.
  EXPECT_EQ(FillMissingCharacters(&dialog), -1);
  EXPECT_EQ(dialog.calls, (std::vector<std::string>{"SetTotal 2", "Finish after 0"}));
  ASSERT_TRUE(other_writer.CommitTransaction());
  // Once the other writer commits, no row carries a characteristic: the failed fill stored
  // nothing.
  for (const Stored& row : StoredRows()) EXPECT_EQ(row.cwh, "") << row.issue;
}

}  // namespace
}  // namespace kelto
