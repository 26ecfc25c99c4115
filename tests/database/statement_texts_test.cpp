/*
 * Pins, byte for byte, the SQL texts the named queries and the statements helpers build. Also pins
 * the check that decides which arguments may be spliced unquoted. Text sets a query's Args, calls
 * SetSelectCommand and reads CommandText, so each expectation compares the whole string, carriage
 * returns and uneven spacing included. Values in update and insert texts are single-quoted with
 * inner quotes doubled, while issue numbers in WHERE clauses go in bare.
 */
#include "database/statement_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/named_queries.h"

namespace kelto {
namespace {

// The text a named query builds from its arguments.
template <typename Query>
std::string Text(std::vector<std::string> args) {
  // A fresh query per call, so no arguments or text carry over from an earlier case.
  Query query;
  query.Args = std::move(args);
  // Args must be set before this call: the returned CommandText is read after it, with the
  // arguments already in place.
  query.SetSelectCommand();
  return query.CommandText;
}

// The statement texts are the program's contract with the database file: kept to the byte, the
// carriage returns inside them included.
TEST(StatementTextsTest, EveryNamedQueryBuildsItsExactText) {
  EXPECT_EQ(Text<T_GetRunTime>({"2024001"}),
            "SELECT R_Time\r FROM Issue_3D\rWHERE Issue=2024001\r");
  EXPECT_EQ(Text<T_ListIssueNoQuery>({}),
            "SELECT Issue,Result\rFROM Issue_3D\rORDER BY Issue DESC");
  EXPECT_EQ(Text<T_ListTopIssue>({"1"}),
            "SELECT TOP 1 Issue\rFROM Issue_3D\rWHERE Result <> ''\rORDER BY Issue DESC");
  EXPECT_EQ(Text<T_TheTotalCount>({}),
            "SELECT Count(*) AS HisCount\rFROM Issue_3D\rWHERE Result <> ''\r");
  EXPECT_EQ(Text<T_TheIssueExist>({"2024001"}), "SELECT Issue FROM Issue_3D\rWHERE Issue=2024001");
  EXPECT_EQ(Text<T_ListFrontSevenResult>({"2024001"}),
            "SELECT Top 7 Result FROM Issue_3D\rWHERE Issue<2024001\rORDER BY Issue Desc");
  EXPECT_EQ(Text<T_ListFrontTwoResult>({"2024001"}),
            "SELECT Top 2 Result FROM Issue_3D\rWHERE Issue<2024001\rORDER BY Issue Desc");
  // This query takes the issue first and the count second: {"2024001", "1"} gives Top 1 and
  // Issue<2024001.
  EXPECT_EQ(Text<T_ListFrontResult>({"2024001", "1"}),
            "SELECT Top 1 Result FROM Issue_3D\rWHERE Issue<2024001\rORDER BY Issue Desc");
  // The text keeps the Jet forms <> NULL and =Null, the ones JetToSqlite rewrites.
  EXPECT_EQ(Text<T_ListNullCharacterData>({}),
            "SELECT Issue,Result FROM Issue_3D\rWHERE (Result<>'' AND Result<> NULL) AND "
            "(CWH='' OR CWH=Null) ORDER BY Issue Desc");
  // Here the order is reversed: the count "30" comes first and the issue second.
  EXPECT_EQ(Text<T_ListIssueAndResult>({"30", "2024001"}),
            "SELECT TOP 30 Issue,Result FROM Issue_3D\rWHERE Issue<2024001\rORDER BY Issue Desc");
  EXPECT_EQ(Text<T_TheIssueAndResult>({}),
            "SELECT Issue,Result FROM Issue_3D\r WHERE ((Result<>'') and (Result is not null)) "
            "ORDER BY Issue Desc\r");
}

TEST(StatementTextsTest, UpdateCharacterQuotesTheFourValuesAndDoublesQuotes) {
  T_UpdateCharacter update;
  update.CharacterRow = {"2024001", "冷温热", "升'平", "复隔中", "邻孤传"};
  update.SetExecuteCommand();
  // CharacterRow is issue, CWH, AEL, RSM, NAP, but the text writes AEL before RSM. The issue goes
  // unquoted into WHERE, and the quote in 升'平 is doubled.
  EXPECT_EQ(update.CommandText,
            "UPDATE Issue_3D SET CWH='冷温热',AEL='升''平'\r,RSM='复隔中',NAP='邻孤传'\rWHERE "
            "Issue=2024001");
}

TEST(StatementTextsTest, HistoryAndUpdateStatements) {
  EXPECT_EQ(
      statements::Top8000DrawsBefore("2024001"),
      "SELECT top 8000 Issue,Result,CWH,RSM,AEL,NAP FROM Issue_3d\rWHERE Issue<2024001\rORDER "
      "BY Issue Desc");
  EXPECT_EQ(
      statements::PreviousDraw("2024001"),
      "SELECT top 1 Issue,Result,CWH,RSM,AEL,NAP FROM Issue_3d\rWHERE Issue<2024001\rORDER BY "
      "Issue Desc");
  // The two spaces after SELECT are part of the pinned text.
  EXPECT_EQ(
      statements::AllDrawsBefore("2024001"),
      "SELECT  Issue,Result,CWH,RSM,AEL,NAP FROM Issue_3d\rWHERE Issue<2024001\rORDER BY Issue "
      "Desc");
  EXPECT_EQ(
      statements::AllDrawnIssues(),
      "SELECT  Issue,Result,CWH,RSM,AEL,NAP FROM Issue_3d\rWHERE Result<>''\rORDER BY Issue Desc");
  // S_Time and E_Time are derived from the date as 8:30:00 and 19:30:00 of that day, with no
  // leading zero on the hour. All five values are quoted, the issue too.
  EXPECT_EQ(statements::InsertDraw("2009101", "073", "2009-05-01 20:30:00", "2009-05-01"),
            "Insert Into Issue_3D(Issue,Result,R_Time,S_Time,E_Time) "
            "Values('2009101','073','2009-05-01 20:30:00','2009-05-01 8:30:00','2009-05-01 "
            "19:30:00')");
  // Only the set values are quoted, with inner quotes doubled (0'3 becomes '0''3'); the issue
  // stays a bare number in WHERE.
  EXPECT_EQ(statements::UpdateDraw("2009101", "0'3", "2009-05-01 20:30:00", "2009-05-01"),
            "UPDATE Issue_3D SET Result='0''3',R_Time='2009-05-01 20:30:00',S_Time='2009-05-01 "
            "8:30:00',E_Time='2009-05-01 19:30:00' WHERE Issue=2009101");
}

// An optional leading minus followed by ASCII digits passes. The 18-digit string is accepted while
// the 19-digit one is refused, and spaces, decimals, exponents, hex, trailing SQL and full-width
// digits are refused too.
TEST(StatementTextsTest, OnlyDecimalIntegersMaySpliceUnquoted) {
  for (const char* good : {"0", "2024001", "-5", "123456789012345678"})
    EXPECT_TRUE(statements::IsDecimalInteger(good)) << good;
  for (const char* bad : {"", "-", "1 ", " 1", "1.5", "1e3", "0x1F", "1;DROP TABLE Issue_3D",
                          "1 OR 1=1", "1234567890123456789", "１２"})
    EXPECT_FALSE(statements::IsDecimalInteger(bad)) << bad;
}

}  // namespace
}  // namespace kelto
