#include "workbench/update/draw_update.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <charconv>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>

#include "database/database_path.h"
#include "database/draw_database.h"
#include "database/jet_dialect.h"
#include "database/named_queries.h"
#include "database/statement_texts.h"
#include "workbench/update/draw_import.h"
#include "workbench/update/draw_statements.h"
#include "workbench/update/fill_missing_characters.h"
#include "workbench/update/html_source.h"

namespace kelto {
namespace {

constexpr const char* kNothingWritten = "本次更新的数据均未写入。";

std::optional<std::int64_t> IssueNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Issue -> result of every row.
std::map<std::int64_t, std::string> ReadResults(SQLite::Database& db) {
  std::map<std::int64_t, std::string> rows;
  SQLite::Statement read(db, statements::UpdateReadResults());
  while (read.executeStep()) rows[read.getColumn(0).getInt64()] = read.getColumn(1).getText();
  return rows;
}

// From the smallest issue whose result the statements set or changed on, every stored
// characteristic was measured against other draws, so it is computed again. Rows without stored
// characteristics are left alone: the fill computes them anyway.
void ClearChangedCharacteristics(SQLite::Database& db,
                                 const std::map<std::int64_t, std::string>& before) {
  for (const auto& [issue, result] : ReadResults(db)) {
    const auto it = before.find(issue);
    if (it != before.end() && it->second == result) continue;
    SQLite::Statement clear(db,
                            "UPDATE Issue_3D SET CWH = NULL, RSM = NULL, AEL = NULL, NAP = NULL "
                            "WHERE Issue >= ?1 AND CWH <> ''");
    clear.bind(1, static_cast<int64_t>(issue));
    clear.exec();
    return;
  }
}

DrawUpdate Refused(DrawUpdate::Outcome outcome, const std::string& reason) {
  DrawUpdate update;
  update.outcome = outcome;
  update.message = std::string(kBadServiceData) + "\n" + reason + "\n" + kNothingWritten;
  return update;
}

}  // namespace

std::string DrawServiceUrl(const std::string& main_site, std::string_view issue) {
  return http::SiteUrl(main_site,
                       "/webservice/softqihao.aspx?qihao=" + std::string(issue) + "&lottery=pl3");
}

std::string NewestDrawnIssue() {
  T_ListTopIssue query;
  query.Args = {"1"};
  query.SetSelectCommand();
  if (!query.OpenQuery() || query.Eof()) return {};
  return std::string(query.FieldByName("Issue"));
}

DrawUpdate UpdateDrawsFromSite(const std::string& main_site, WaitDialog* dialog,
                               http::Timeouts timeouts) {
  DrawUpdate update;
  const std::string issue = NewestDrawnIssue();
  if (issue.empty()) return update;  // kNoDrawnIssue, silently
  if (main_site.empty()) {
    update.outcome = DrawUpdate::Outcome::kNoSite;
    update.message = kNoUpdateSite;
    return update;
  }
  const HtmlSource source = fnGetHtmlSource(DrawServiceUrl(main_site, issue), timeouts);
  if (!source.message.empty()) {
    update.outcome = DrawUpdate::Outcome::kFetchFailed;
    update.message = source.message;
    update.detail = source.detail;
    return update;
  }
  if (source.text.empty()) {
    update.outcome = DrawUpdate::Outcome::kEmptyAnswer;
    return update;
  }
  return ApplyDrawAnswer(source.text, dialog);
}

DrawUpdate ApplyDrawAnswer(std::string_view xml, WaitDialog* dialog) {
  DrawUpdate update;
  std::unique_ptr<SQLite::Database> db = OpenDrawDatabaseForWriting(DataBasePath());
  if (!db) {
    return Refused(DrawUpdate::Outcome::kStatementFailed,
                   "无法打开开奖数据库 " + DataBasePath().string());
  }
  DrawStatementList list;
  try {
    SQLite::Transaction transaction(*db, SQLite::TransactionBehavior::IMMEDIATE);
    const std::map<std::int64_t, std::string> before = ReadResults(*db);
    const IssueExists exists = [&before](std::string_view issue) {
      const std::optional<std::int64_t> number = IssueNumber(issue);
      return number && before.contains(*number);
    };
    std::string error;
    if (!BuildDrawStatements(xml, exists, list, error)) {
      return Refused(DrawUpdate::Outcome::kBadAnswer, error);
    }
    for (const std::string& statement : list) {
      db->exec(JetToSqlite(statement));
      ++(statement.starts_with("Insert") ? update.inserted : update.updated);
    }
    ClearChangedCharacteristics(*db, before);
    EnsureNextIssue(*db);
    transaction.commit();
  } catch (const std::exception& e) {
    return Refused(DrawUpdate::Outcome::kStatementFailed, e.what());
  }
  db.reset();

  update.filled = FillMissingCharacters(dialog);
  if (update.filled < 0) {
    update.filled = 0;
    update.outcome = DrawUpdate::Outcome::kFillFailed;
    update.message = "开奖数据已更新，但开奖特征未能计算，请稍后再次更新。";
    return update;
  }
  update.outcome = DrawUpdate::Outcome::kDone;
  update.message = kUpdateDone;
  return update;
}

}  // namespace kelto
