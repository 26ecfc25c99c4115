/*
 * Builds every statement as text: Jet-form texts for the query classes, with issues and counts
 * spliced bare and free text passed through Quoted, and SQLite texts with numbered markers for the
 * import and the table.
 */
#include "database/statement_texts.h"

namespace kelto::statements {
namespace {

std::string Cat(std::initializer_list<std::string_view> parts) {
  std::size_t n = 0;
  for (std::string_view p : parts) n += p.size();
  std::string out;
  out.reserve(n);
  for (std::string_view p : parts) out += p;
  return out;
}

}  // namespace

bool IsDecimalInteger(std::string_view text) {
  // One leading minus is allowed; at most 18 digits keeps every accepted value within a 64-bit
  // integer, and "" or "-" alone is refused.
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty() || text.size() > 18) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string Quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '\'';
  for (char c : text) {
    // Each quote is doubled, so it's becomes 'it''s' and the text cannot end the quoted value
    // early.
    if (c == '\'') out += '\'';
    out += c;
  }
  out += '\'';
  return out;
}

std::string GetRunTime(std::string_view issue) {
  return Cat({"SELECT R_Time\r FROM Issue_3D\rWHERE Issue=", issue, "\r"});
}

std::string NewestDrawTime() {
  // The dialect step turns the leading TOP 1 into a trailing LIMIT 1; Result <> '' also leaves out
  // rows whose Result is NULL, since that comparison is never true for NULL.
  return "SELECT TOP 1 Issue,R_Time FROM Issue_3D\rWHERE Result <> ''\rORDER BY Issue DESC";
}

std::string ListIssueNo() { return "SELECT Issue,Result\rFROM Issue_3D\rORDER BY Issue DESC"; }

std::string ListTopIssue(std::string_view count) {
  // With count 10 this becomes SELECT Issue ... LIMIT 10 after the dialect step, which needs
  // whitespace after the count; the space before Issue gives it.
  return Cat({"SELECT TOP ", count, " Issue\r", "FROM Issue_3D\r", "WHERE Result <> ''\r",
              "ORDER BY Issue DESC"});
}

std::string TheTotalCount() {
  return "SELECT Count(*) AS HisCount\rFROM Issue_3D\rWHERE Result <> ''\r";
}

std::string TheIssueExist(std::string_view issue) {
  return Cat({"SELECT Issue FROM Issue_3D\rWHERE Issue=", issue});
}

std::string ListFrontSevenResult(std::string_view issue) {
  return Cat(
      {"SELECT Top 7 Result FROM Issue_3D\rWHERE Issue<", issue, "\r", "ORDER BY Issue Desc"});
}

std::string ListFrontTwoResult(std::string_view issue) {
  return Cat(
      {"SELECT Top 2 Result FROM Issue_3D\rWHERE Issue<", issue, "\r", "ORDER BY Issue Desc"});
}

std::string ListFrontResult(std::string_view issue, std::string_view count) {
  // Called with (issue, count), but the count is spliced first, into the TOP clause.
  return Cat({"SELECT Top ", count, " Result FROM Issue_3D", "\r", "WHERE Issue<", issue, "\r",
              "ORDER BY Issue Desc"});
}

std::string ListNullCharacterData() {
  // Result<> NULL and CWH=Null are Jet forms that the dialect step turns into IS NOT NULL and IS
  // NULL; compared with = NULL they would match no row in SQLite.
  return "SELECT Issue,Result FROM Issue_3D\rWHERE (Result<>'' AND Result<> NULL) AND (CWH='' OR "
         "CWH=Null) ORDER BY Issue Desc";
}

std::string UpdateCharacter(std::string_view issue, std::string_view cwh, std::string_view ael,
                            std::string_view rsm, std::string_view nap) {
  // The characteristics are taken in the order CWH, AEL, RSM, NAP, which differs from the column
  // order of the history windows.
  return Cat({"UPDATE Issue_3D SET CWH=", Quoted(cwh), ",AEL=", Quoted(ael), "\r",
              ",RSM=", Quoted(rsm), ",NAP=", Quoted(nap), "\r", "WHERE Issue=", issue});
}

std::string ListIssueAndResult(std::string_view count, std::string_view issue) {
  return Cat({"SELECT TOP ", count, " Issue,Result FROM Issue_3D", "\r", "WHERE Issue<", issue,
              "\r", "ORDER BY Issue Desc"});
}

std::string TheIssueAndResult() {
  return "SELECT Issue,Result FROM Issue_3D\r WHERE ((Result<>'') and (Result is not null)) "
         "ORDER BY Issue Desc\r";
}

std::string Top8000DrawsBefore(std::string_view issue) {
  // SQLite matches table names without regard to case, so Issue_3d names the same table as
  // Issue_3D.
  return Cat({"SELECT top 8000 Issue,Result,CWH,RSM,AEL,NAP FROM Issue_3d\rWHERE Issue<", issue,
              "\r", "ORDER BY Issue Desc"});
}

std::string PreviousDraw(std::string_view issue) {
  // The same window as Top8000DrawsBefore cut to one row: the newest issue below the given one.
  return Cat({"SELECT top 1 Issue,Result,CWH,RSM,AEL,NAP FROM Issue_3d\rWHERE Issue<", issue, "\r",
              "ORDER BY Issue Desc"});
}

std::string AllDrawsBefore(std::string_view issue) {
  return Cat({"SELECT  Issue,Result,CWH,RSM,AEL,NAP FROM Issue_3d\rWHERE Issue<", issue, "\r",
              "ORDER BY Issue Desc"});
}

std::string AllDrawnIssues() {
  // Result<>'' keeps only drawn issues; an open issue with an empty or NULL result is left out.
  return "SELECT  Issue,Result,CWH,RSM,AEL,NAP FROM Issue_3d\rWHERE Result<>''\rORDER BY Issue "
         "Desc";
}

std::string InsertDraw(std::string_view issue, std::string_view result, std::string_view draw_time,
                       std::string_view date) {
  const std::string day(date);
  // Every value, the issue included, is quoted; S_Time and E_Time are the given date followed by
  // 8:30:00 and 19:30:00.
  return Cat({"Insert Into Issue_3D(Issue,Result,R_Time,S_Time,E_Time) Values(", Quoted(issue), ",",
              Quoted(result), ",", Quoted(draw_time), ",", Quoted(day + " 8:30:00"), ",",
              Quoted(day + " 19:30:00"), ")"});
}

std::string UpdateDraw(std::string_view issue, std::string_view result, std::string_view draw_time,
                       std::string_view date) {
  const std::string day(date);
  // Unlike InsertDraw, the issue is spliced bare here, so the caller must check it with
  // IsDecimalInteger first.
  return Cat({"UPDATE Issue_3D SET Result=", Quoted(result), ",R_Time=", Quoted(draw_time),
              ",S_Time=", Quoted(day + " 8:30:00"), ",E_Time=", Quoted(day + " 19:30:00"),
              " WHERE Issue=", issue});
}

std::string CreateIssueTable() {
  // Issue as INTEGER PRIMARY KEY keeps issues unique, which the INSERT OR IGNORE of
  // ImportInsertEmpty relies on.
  return "CREATE TABLE IF NOT EXISTS Issue_3D(Issue INTEGER PRIMARY KEY, Result TEXT, R_Time TEXT, "
         "S_Time TEXT, E_Time TEXT, CWH TEXT, RSM TEXT, AEL TEXT, NAP TEXT)";
}

std::string UpdateReadResults() { return "SELECT Issue, Result, R_Time FROM Issue_3D"; }

std::string ImportReadIssue() { return "SELECT Result, R_Time FROM Issue_3D WHERE Issue = ?1"; }

std::string ImportInsertDraw() {
  return "INSERT INTO Issue_3D(Issue, Result, R_Time, S_Time, E_Time) VALUES(?1, ?2, ?3, ?4, ?5)";
}

std::string ImportUpdateResult() { return "UPDATE Issue_3D SET Result = ?2 WHERE Issue = ?1"; }

std::string ImportUpdateDraw() {
  return "UPDATE Issue_3D SET Result = ?2, R_Time = ?3, S_Time = ?4, E_Time = ?5 WHERE Issue = ?1";
}

std::string ImportClearCharacters() {
  // Clears the characteristics of the given issue and every later one, so ListNullCharacterData
  // lists those issues again.
  return "UPDATE Issue_3D SET CWH = NULL, RSM = NULL, AEL = NULL, NAP = NULL WHERE Issue >= ?1";
}

std::string ImportNewestDraw() {
  return "SELECT Issue, R_Time FROM Issue_3D WHERE Result <> '' ORDER BY Issue DESC LIMIT 1";
}

std::string ImportDropStaleEmpty() {
  // NULL and empty results both count as not drawn; only rows below ?1 are dropped.
  return "DELETE FROM Issue_3D WHERE (Result IS NULL OR Result = '') AND Issue < ?1";
}

std::string ImportInsertEmpty() {
  // An existing row for the issue is left as it is, drawn or not.
  return "INSERT OR IGNORE INTO Issue_3D(Issue, Result) VALUES(?1, '')";
}

}  // namespace kelto::statements
