#include "database/named_queries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "database/statement_texts.h"
#include "tests/support/draw_database_fixture.h"

namespace kelto {
namespace {

using testing::TempDrawDatabase;

// Runs a named query and returns one column of its rows, or "<failed>" when OpenQuery returns
// false.
template <typename Query>
std::vector<std::string> Rows(std::vector<std::string> args, const std::string& column) {
  Query query;
  query.Args = std::move(args);
  query.SetSelectCommand();
  if (!query.OpenQuery()) return {"<failed>"};
  std::vector<std::string> values;
  for (; !query.Eof(); query.Next()) values.emplace_back(query.FieldByName(column));
  return values;
}

using V = std::vector<std::string>;

class NamedQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Four drawn issues, an issue whose result is empty and one whose result is null, the way the
    // product's tables carry the coming draws.
    ASSERT_TRUE(
        db_.AddDraws({{2024001, "123"}, {2024002, "456"}, {2024003, "789"}, {2024004, "012"}}));
    ASSERT_TRUE(db_.Exec({"INSERT INTO Issue_3D(Issue, Result, R_Time) VALUES(2024005, '', NULL)",
                          "INSERT INTO Issue_3D(Issue) VALUES(2024006)",
                          "UPDATE Issue_3D SET R_Time='2024-01-02 20:30:00' WHERE Issue=2024002",
                          "UPDATE Issue_3D SET CWH='冷冷冷' WHERE Issue=2024001",
                          "UPDATE Issue_3D SET CWH='' WHERE Issue=2024002"}));
  }
  TempDrawDatabase db_;
};

TEST_F(NamedQueriesTest, ListsAndCounts) {
  EXPECT_EQ(Rows<T_ListIssueNoQuery>({}, "Issue"),
            (V{"2024006", "2024005", "2024004", "2024003", "2024002", "2024001"}));
  EXPECT_EQ(Rows<T_ListTopIssue>({"1"}, "Issue"), V{"2024004"});
  EXPECT_EQ(Rows<T_ListTopIssue>({"2"}, "Issue"), (V{"2024004", "2024003"}));
  EXPECT_EQ(Rows<T_TheTotalCount>({}, "HisCount"), V{"4"});
  EXPECT_EQ(Rows<T_TheIssueAndResult>({}, "Result"), (V{"012", "789", "456", "123"}));
  EXPECT_EQ(Rows<T_GetRunTime>({"2024002"}, "R_Time"), V{"2024-01-02 20:30:00"});
  EXPECT_EQ(Rows<T_TheIssueExist>({"2024005"}, "Issue"), V{"2024005"});
  EXPECT_EQ(Rows<T_TheIssueExist>({"2024999"}, "Issue"), V{});
}

TEST_F(NamedQueriesTest, ResultsBeforeAnIssueNewestFirst) {
  EXPECT_EQ(Rows<T_ListFrontSevenResult>({"2024004"}, "Result"), (V{"789", "456", "123"}));
  EXPECT_EQ(Rows<T_ListFrontSevenResult>({"2024002"}, "Result"), V{"123"});  // second-oldest
  EXPECT_EQ(Rows<T_ListFrontSevenResult>({"2024001"}, "Result"), V{});       // oldest
  EXPECT_EQ(Rows<T_ListFrontTwoResult>({"2024004"}, "Result"), (V{"789", "456"}));
  // Issue first, count second for one; count first, issue second for the other.
  EXPECT_EQ(Rows<T_ListFrontResult>({"2024004", "1"}, "Result"), V{"789"});
  EXPECT_EQ(Rows<T_ListIssueAndResult>({"2", "2024004"}, "Issue"), (V{"2024003", "2024002"}));
}

TEST_F(NamedQueriesTest, NullCharacterDataListsDrawnIssuesWithoutCharacteristics) {
  // 2024001 has its CWH, 2024002 an empty one, 2024003/4 a null one; 2024005/6 are not drawn.
  EXPECT_EQ(Rows<T_ListNullCharacterData>({}, "Issue"), (V{"2024004", "2024003", "2024002"}));
}

TEST_F(NamedQueriesTest, UpdateCharacterStoresValuesWithQuotesIntact) {
  T_UpdateCharacter update;
  update.CharacterRow = {"2024003", "冷'温热", "升平降", "复隔'中", "邻孤传"};
  update.SetExecuteCommand();
  ASSERT_TRUE(update.ExecuteQuery());
  EXPECT_EQ(db_.Column("SELECT CWH FROM Issue_3D WHERE Issue=2024003", "CWH"), V{"冷'温热"});
  EXPECT_EQ(db_.Column("SELECT RSM FROM Issue_3D WHERE Issue=2024003", "RSM"), V{"复隔'中"});
}

TEST_F(NamedQueriesTest, TheDrawUpdateStatementsInsertAndCompleteIssues) {
  T_SQLExecute run;
  run.CommandText = statements::InsertDraw("2024007", "3'5", "2024-01-07 20:30:00", "2024-01-07");
  ASSERT_TRUE(run.ExecuteQuery());
  run.CommandText = statements::UpdateDraw("2024005", "777", "2024-01-05 20:30:00", "2024-01-05");
  ASSERT_TRUE(run.ExecuteQuery());
  EXPECT_EQ(db_.Column("SELECT * FROM Issue_3D WHERE Issue=2024007", "Result"), V{"3'5"});
  EXPECT_EQ(db_.Column("SELECT * FROM Issue_3D WHERE Issue=2024007", "S_Time"),
            V{"2024-01-07 8:30:00"});
  EXPECT_EQ(db_.Column("SELECT * FROM Issue_3D WHERE Issue=2024005", "E_Time"),
            V{"2024-01-05 19:30:00"});
  // The quoted issue of the insert is stored as a number: it sorts and compares with the others.
  EXPECT_EQ(Rows<T_ListTopIssue>({"2"}, "Issue"), (V{"2024007", "2024005"}));
  // An issue inserted twice is refused.
  run.CommandText = statements::InsertDraw("2024007", "111", "2024-01-07 20:30:00", "2024-01-07");
  EXPECT_FALSE(run.ExecuteQuery());
}

TEST_F(NamedQueriesTest, UnsafeSplicedArgumentsFailWithoutReachingTheDatabase) {
  for (const char* bad : {"2024004 OR 1=1", "0; DROP TABLE Issue_3D", "2024004\r", "", "abc"}) {
    EXPECT_EQ(Rows<T_ListFrontSevenResult>({bad}, "Result"), V{"<failed>"}) << bad;
    EXPECT_EQ(Rows<T_ListFrontResult>({"2024004", bad}, "Result"), V{"<failed>"}) << bad;
    EXPECT_EQ(Rows<T_ListTopIssue>({bad}, "Issue"), V{"<failed>"}) << bad;
  }
  // Too few arguments is no better than a bad one.
  EXPECT_EQ(Rows<T_ListFrontResult>({"2024004"}, "Result"), V{"<failed>"});

  T_UpdateCharacter update;
  update.CharacterRow = {"1 OR 1=1", "热热热", "", "", ""};
  update.SetExecuteCommand();
  EXPECT_FALSE(update.ExecuteQuery());
  EXPECT_EQ(db_.Column("SELECT Issue FROM Issue_3D WHERE CWH='热热热'", "Issue"), V{});
  EXPECT_EQ(Rows<T_TheTotalCount>({}, "HisCount"), V{"4"});

  // A safe text after an unsafe one runs again.
  T_ListFrontSevenResult query;
  query.Args = {"x"};
  query.SetSelectCommand();
  EXPECT_FALSE(query.OpenQuery());
  query.Args = {"2024002"};
  query.SetSelectCommand();
  EXPECT_TRUE(query.OpenQuery());
  EXPECT_EQ(query.FieldByName("result"), "123");  // column names in any letter case
}

TEST(NamedQueriesEmptyTest, EmptyTable) {
  TempDrawDatabase db;
  ASSERT_TRUE(db.Exec({}));  // the first writer creates the file with its table
  EXPECT_EQ(Rows<T_ListIssueNoQuery>({}, "Issue"), V{});
  EXPECT_EQ(Rows<T_TheTotalCount>({}, "HisCount"), V{"0"});
  EXPECT_EQ(Rows<T_TheIssueExist>({"2024001"}, "Issue"), V{});
  EXPECT_EQ(Rows<T_ListNullCharacterData>({}, "Issue"), V{});
}

TEST(NamedQueriesAbsentTest, EveryRunFailsAndNoReaderCreatesTheFile) {
  TempDrawDatabase db;
  EXPECT_EQ(Rows<T_ListIssueNoQuery>({}, "Issue"), V{"<failed>"});
  EXPECT_EQ(Rows<T_TheTotalCount>({}, "HisCount"), V{"<failed>"});
  EXPECT_EQ(Rows<T_ListFrontSevenResult>({"2024001"}, "Result"), V{"<failed>"});
  EXPECT_FALSE(std::filesystem::exists(db.file()));
}

// A caller that must act on a failure tells it from an empty result by error(), which says why.
TEST(NamedQueriesFailureTest, AFailedRunSaysWhyAndAnEmptyResultSaysNothing) {
  TempDrawDatabase db;
  T_ListIssueNoQuery absent;
  absent.SetSelectCommand();
  EXPECT_FALSE(absent.OpenQuery());
  EXPECT_NE(absent.error().find("无法打开开奖数据库"), std::string::npos) << absent.error();

  ASSERT_TRUE(db.Exec({}));
  T_ListIssueNoQuery empty;
  empty.SetSelectCommand();
  EXPECT_TRUE(empty.OpenQuery());
  EXPECT_TRUE(empty.Eof());
  EXPECT_EQ(empty.error(), "");

  T_ListTopIssue unsafe;
  unsafe.Args = {"1 OR 1=1"};
  unsafe.SetSelectCommand();
  EXPECT_FALSE(unsafe.OpenQuery());
  EXPECT_NE(unsafe.error().find("参数"), std::string::npos) << unsafe.error();
  // The next run that succeeds forgets the failure.
  unsafe.Args = {"1"};
  unsafe.SetSelectCommand();
  EXPECT_TRUE(unsafe.OpenQuery());
  EXPECT_EQ(unsafe.error(), "");

  ASSERT_TRUE(db.Exec({"DROP TABLE Issue_3D"}));
  T_ListIssueNoQuery refused;
  refused.SetSelectCommand();
  EXPECT_FALSE(refused.OpenQuery());
  EXPECT_NE(refused.error().find("拒绝了语句"), std::string::npos) << refused.error();
}

TEST(NamedQueriesAbsentTest, TheConnectionIsFixedWhenTheQueryIsBuilt) {
  TempDrawDatabase first;
  ASSERT_TRUE(first.AddDraws({{2024001, "123"}}));
  T_TheTotalCount query;  // bound to `first`
  TempDrawDatabase second;
  query.SetSelectCommand();
  ASSERT_TRUE(query.OpenQuery());
  EXPECT_EQ(query.FieldByName("HisCount"), "1");
}

}  // namespace
}  // namespace kelto
