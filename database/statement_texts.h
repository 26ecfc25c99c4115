#pragma once

#include <string>
#include <string_view>

// Every statement the program sends to the draw database, in the Jet form the query classes keep in
// CommandText (carriage returns included); the dialect step turns them into SQLite just before they
// run. Arguments are spliced as given: callers check the unquoted ones with IsDecimalInteger first.
namespace kelto::statements {

// Spliced unquoted, only a decimal integer ("-" allowed first, at most 18 digits) is safe.
bool IsDecimalInteger(std::string_view text);

// `text` in single quotes, each single quote inside doubled.
std::string Quoted(std::string_view text);

// Named queries.
std::string GetRunTime(std::string_view issue);
// The draw time of the newest drawn issue (the open issue's draw date follows it). Columns Issue,
// R_Time.
std::string NewestDrawTime();
std::string ListIssueNo();
std::string ListTopIssue(std::string_view count);
std::string TheTotalCount();
std::string TheIssueExist(std::string_view issue);
std::string ListFrontSevenResult(std::string_view issue);
std::string ListFrontTwoResult(std::string_view issue);
std::string ListFrontResult(std::string_view issue, std::string_view count);
std::string ListNullCharacterData();
std::string UpdateCharacter(std::string_view issue, std::string_view cwh, std::string_view ael,
                            std::string_view rsm, std::string_view nap);
std::string ListIssueAndResult(std::string_view count, std::string_view issue);
std::string TheIssueAndResult();

// History windows read straight into a DrawHistory.
std::string Top8000DrawsBefore(std::string_view issue);
std::string PreviousDraw(std::string_view issue);
std::string AllDrawsBefore(std::string_view issue);
std::string AllDrawnIssues();

// The draw data update: a new issue and an issue already in the table. `date` is "YYYY-MM-DD".
std::string InsertDraw(std::string_view issue, std::string_view result, std::string_view draw_time,
                       std::string_view date);
std::string UpdateDraw(std::string_view issue, std::string_view result, std::string_view draw_time,
                       std::string_view date);

// Our own, in SQLite: the table, and the import's parameterised statements.
std::string CreateIssueTable();
std::string UpdateReadResults();      // Issue, Result, R_Time of every row (the update compares)
std::string ImportReadIssue();        // ?1 issue: Result, R_Time of its row
std::string ImportInsertDraw();       // ?1 issue, ?2 result, ?3 R_Time, ?4 S_Time, ?5 E_Time
std::string ImportUpdateResult();     // ?1 issue, ?2 result
std::string ImportUpdateDraw();       // ?1 issue, ?2 result, ?3 R_Time, ?4 S_Time, ?5 E_Time
std::string ImportClearCharacters();  // every row from ?1 on
std::string ImportNewestDraw();       // Issue, R_Time of the newest drawn issue
std::string ImportDropStaleEmpty();   // rows without a result older than ?1
std::string ImportInsertEmpty();      // ?1 issue, with an empty result, unless it exists

}  // namespace kelto::statements
