/*
 * Table test for JetToSqlite, which turns the Jet SQL forms of the program's statements into
 * SQLite. A TOP n after SELECT becomes a trailing LIMIT n, and comparisons written as <> NULL or =
 * Null become IS NOT NULL and IS NULL. Keywords match in any letter case. Forms SQLite already
 * accepts, words that only begin like a keyword, and text inside single quotes (doubled quotes
 * included) pass through unchanged.
 */
#include "database/jet_dialect.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(JetDialectTest, RewritesTheJetFormsOfTheProgramsStatements) {
  struct Case {
    const char* jet;
    const char* sqlite;
  } cases[] = {
      {"SELECT TOP 1 Issue\rFROM Issue_3D\rWHERE Result <> ''\rORDER BY Issue DESC",
       "SELECT Issue\rFROM Issue_3D\rWHERE Result <> ''\rORDER BY Issue DESC LIMIT 1"},
      {"SELECT Top 7 Result FROM Issue_3D\rWHERE Issue<5\rORDER BY Issue Desc",
       "SELECT Result FROM Issue_3D\rWHERE Issue<5\rORDER BY Issue Desc LIMIT 7"},
      {"SELECT top 8000 Issue,Result FROM Issue_3d\rWHERE Issue<5\rORDER BY Issue Desc",
       "SELECT Issue,Result FROM Issue_3d\rWHERE Issue<5\rORDER BY Issue Desc LIMIT 8000"},
      {"SELECT Issue,Result FROM Issue_3D\rWHERE (Result<>'' AND Result<> NULL) AND "
       "(CWH='' OR CWH=Null) ORDER BY Issue Desc",
       "SELECT Issue,Result FROM Issue_3D\rWHERE (Result<>'' AND Result IS NOT NULL) AND "
       "(CWH='' OR CWH IS NULL) ORDER BY Issue Desc"},
      {"SELECT x FROM t WHERE a= Null", "SELECT x FROM t WHERE a IS NULL"},
      // Untouched: SQLite forms, words that only begin like a keyword, and anything inside quotes.
      {"SELECT Issue FROM t WHERE ((Result<>'') and (Result is not null))",
       "SELECT Issue FROM t WHERE ((Result<>'') and (Result is not null))"},
      {"SELECT topic FROM t WHERE a=Nullable", "SELECT topic FROM t WHERE a=Nullable"},
      {"UPDATE t SET CWH='x= Null',AEL='it''s <> NULL TOP 3' WHERE Issue=1",
       "UPDATE t SET CWH='x= Null',AEL='it''s <> NULL TOP 3' WHERE Issue=1"},
  };
  // The Jet input is streamed on failure so the failing case is named in the output.
  for (const Case& c : cases) EXPECT_EQ(JetToSqlite(c.jet), c.sqlite) << c.jet;
}

}  // namespace
}  // namespace kelto
