/*
 * Runs the draw data update from the service answer to the stored rows. UpdateDrawsFromSite checks
 * that the database file holds Issue_3D, takes the newest drawn issue, fetches the answer for it
 * and hands the text to ApplyDrawAnswer. ApplyDrawAnswer opens an immediate transaction, snapshots
 * every row with ReadDraws, and has BuildDrawStatements turn the XML into statements while
 * DrawAnswerCheck judges each draw against that snapshot. After the corrections are confirmed, the
 * statements run, stale characteristics are cleared, the next issue row is ensured and the fill
 * runs; only then is the transaction committed.
 */
#include "workbench/update/draw_update.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "common/game.h"
#include "database/database_path.h"
#include "database/draw_database.h"
#include "database/jet_dialect.h"
#include "database/named_queries.h"
#include "database/statement_texts.h"
#include "workbench/update/draw_answer_check.h"
#include "workbench/update/draw_import.h"
#include "workbench/update/draw_statements.h"
#include "workbench/update/fill_missing_characters.h"
#include "workbench/update/html_source.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNothingWritten = "本次更新的数据均未写入。";

// Accepts only text that from_chars reads whole as a decimal integer; "", "2009x", a leading '+'
// or an overflowing number give nullopt.
std::optional<std::int64_t> IssueNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Issue -> result and draw time of every row.
std::map<std::int64_t, StoredDraw> ReadDraws(SQLite::Database& db) {
  // std::map keeps the issues ascending, which ClearChangedCharacteristics relies on to meet the
  // smallest changed issue first.
  std::map<std::int64_t, StoredDraw> rows;
  SQLite::Statement read(db, statements::UpdateReadResults());
  while (read.executeStep())
    rows[read.getColumn(0).getInt64()] = {read.getColumn(1).getText(), read.getColumn(2).getText()};
  return rows;
}

// From the smallest issue whose result the statements set or changed on, every stored
// characteristic was measured against other draws, so it is computed again. Rows without stored
// characteristics are left alone: the fill computes them anyway.
void ClearChangedCharacteristics(SQLite::Database& db,
                                 const std::map<std::int64_t, StoredDraw>& before) {
  // The first issue, in ascending order, that is missing from `before` or has a different result
  // sets the lower bound, and the loop returns after a single UPDATE. Example: before holds
  // 2009100 "123"; after holds 2009100 "124" and 2009101 "567", so clearing starts at 2009100.
  for (const auto& [issue, draw] : ReadDraws(db)) {
    const auto it = before.find(issue);
    if (it != before.end() && it->second.result == draw.result) continue;
    SQLite::Statement clear(db,
                            "UPDATE Issue_3D SET CWH = NULL, RSM = NULL, AEL = NULL, NAP = NULL "
                            "WHERE Issue >= ?1 AND CWH <> ''");
    clear.bind(1, static_cast<int64_t>(issue));
    clear.exec();
    return;
  }
}

// The message stacks three lines (kBadServiceData, the reason, kNothingWritten); `detail` stays
// empty.
DrawUpdate Refused(DrawUpdate::Outcome outcome, const std::string& reason) {
  DrawUpdate update;
  update.outcome = outcome;
  update.message = std::string(kBadServiceData) + "\n" + reason + "\n" + kNothingWritten;
  return update;
}

// Why `file` cannot be updated as a draw database: the user's words in `message`, the cause
// itself in `detail`. False when it can be read.
bool UnusableDatabase(const fs::path& file, DrawUpdate& update) {
  // The error_code overloads keep the checks from throwing; an error in exists reads as a missing
  // file.
  std::error_code ec;
  std::string cause;
  if (!fs::exists(file, ec)) {
    cause = "no such file";
  } else if (fs::is_directory(file, ec)) {
    cause = "it is a folder";
  } else if (std::unique_ptr<SQLite::Database> db = OpenDrawDatabaseForReading(file, &cause)) {
    try {
      // lower(name) finds the table in any letter case; only a zero count refuses, and a statement
      // yielding no row leaves `cause` empty.
      SQLite::Statement table(*db,
                              "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                              "lower(name) = 'issue_3d'");
      if (table.executeStep() && table.getColumn(0).getInt64() == 0)
        cause = "it has no draw table Issue_3D";
    } catch (const std::exception& e) {
      cause = e.what();  // "file is not a database", a locked file, ...
    }
  }
  // An empty cause means the file opened and has the draw table.
  if (cause.empty()) return false;
  update.outcome = DrawUpdate::Outcome::kNoDatabase;
  update.message = "无法读取开奖数据库 " + file.string() + "，未更新任何数据。";
  update.detail = cause;
  return true;
}

}  // namespace

std::string DrawServiceUrl(const std::string& main_site, std::string_view issue) {
  return http::SiteUrl(main_site, "/webservice/softqihao.aspx?qihao=" + std::string(issue) +
                                      "&lottery=" + std::string(CurrentGame().key));
}

std::string NoUpdateSiteMessage() {
  const Game& game = CurrentGame();
  // 排列三 keeps the plain MainSite message; any other game names its own setting.
  if (game.id == GameId::kPl3) return kNoUpdateSite;
  return "没有设置" + std::string(game.caption) + "的数据更新服务器（Data/SoftInfo.xml 中的 " +
         std::string(game.site_setting) + "）。";
}

std::string NewestDrawnIssue() {
  T_ListTopIssue query;
  query.Args = {"1"};
  query.SetSelectCommand();
  if (!query.OpenQuery() || query.Eof()) return {};
  return std::string(query.FieldByName("Issue"));
}

DrawUpdate UpdateDrawsFromSite(const std::string& main_site, WaitDialog* dialog,
                               http::Timeouts timeouts, Prompter* prompter) {
  DrawUpdate update;
  // The database is checked before the site, so a missing or foreign file is reported even when no
  // site is set.
  if (UnusableDatabase(DataBasePath(), update)) return update;
  const std::string issue = NewestDrawnIssue();
  const std::optional<std::int64_t> requested = IssueNumber(issue);
  if (!requested) return update;  // kNoDrawnIssue, silently
  if (main_site.empty()) {
    update.outcome = DrawUpdate::Outcome::kNoSite;
    update.message = NoUpdateSiteMessage();
    return update;
  }
  // A non-empty message marks a failed transfer whatever text came with it; only a successful,
  // empty answer becomes kEmptyAnswer, which has no message.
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
  return ApplyDrawAnswer(source.text, *requested, dialog, prompter);
}

DrawUpdate ApplyDrawAnswer(std::string_view xml, std::int64_t requested, WaitDialog* dialog,
                           Prompter* prompter) {
  DrawUpdate update;
  // A failure to open is reported through Refused as kStatementFailed.
  std::unique_ptr<SQLite::Database> db = OpenDrawDatabaseForWriting(DataBasePath());
  if (!db) {
    return Refused(DrawUpdate::Outcome::kStatementFailed,
                   "无法打开开奖数据库 " + DataBasePath().string());
  }
  // The draws and their characteristics are one transaction, as in the import: an update cut short
  // (a failing statement, a failed fill, a killed process) leaves the database as it was.
  try {
    // IMMEDIATE takes the write lock before ReadDraws, so the snapshot the check judges against
    // cannot change before the statements run.
    SQLite::Transaction transaction(*db, SQLite::TransactionBehavior::IMMEDIATE);
    const std::map<std::int64_t, StoredDraw> before = ReadDraws(*db);
    DrawAnswerCheck check(before, requested);
    DrawStatementList list;
    std::string error;
    // std::ref hands the check to the DrawCheck by reference, so the corrections and counts it
    // gathers are read from this same object afterwards; a copy would keep them to itself.
    if (!BuildDrawStatements(xml, std::ref(check), list, error)) {
      // Leaving the scope destroys the transaction uncommitted, so it rolls back.
      return Refused(DrawUpdate::Outcome::kBadAnswer, error);
    }
    const Corrections corrections = check.corrections();
    if (!ConfirmCorrections(corrections, CorrectionSource::kSite, prompter)) {
      update.outcome = DrawUpdate::Outcome::kDeclined;
      update.corrected = corrections.count;
      update.message = "已保存的开奖号码未改动。" + std::string(kNothingWritten);
      return update;
    }
    // Each Jet-style text is translated to SQLite before it runs; a throw lands in the catch with
    // nothing committed.
    for (const std::string& statement : list) db->exec(JetToSqlite(statement));
    // The clearing must come before the fill: the cleared rows are then NULL, and the fill
    // computes them again.
    ClearChangedCharacteristics(*db, before);
    // Runs after the statements, so the newest draw it starts from includes those that arrived.
    EnsureNextIssue(*db);
    update.filled = FillMissingCharactersIn(*db, dialog);
    if (update.filled < 0) {
      // Resetting drops the partial counts, so the caller sees only the failure.
      update = DrawUpdate();
      update.outcome = DrawUpdate::Outcome::kFillFailed;
      update.message = "开奖特征未能计算，" + std::string(kNothingWritten);
      return update;  // the transaction rolls back
    }
    transaction.commit();
    update.inserted = check.arrived();
    update.updated = check.changed();
    update.corrected = corrections.count;
  } catch (const std::exception& e) {
    // The exception text becomes the reason line; the transaction unwinds uncommitted and rolls
    // back.
    return Refused(DrawUpdate::Outcome::kStatementFailed, e.what());
  }
  update.outcome = DrawUpdate::Outcome::kDone;
  update.message = UpdateDoneMessage(update);
  return update;
}

// Example: inserted 2, corrected 1 gives kUpdateDone + "新增 2 期开奖数据，更正 1 期开奖号码。"; with both at 0 it
// is kUpdateDone + kAlreadyCurrent + "。". `updated` never appears in the text.
std::string UpdateDoneMessage(const DrawUpdate& update) {
  std::string text = kUpdateDone;
  if (update.inserted == 0 && update.corrected == 0) return text + kAlreadyCurrent + "。";
  if (update.inserted > 0) text += "新增 " + std::to_string(update.inserted) + " 期开奖数据";
  if (update.corrected > 0) {
    if (update.inserted > 0) text += "，";
    text += "更正 " + std::to_string(update.corrected) + " 期开奖号码";
  }
  return text + "。";
}

}  // namespace kelto
