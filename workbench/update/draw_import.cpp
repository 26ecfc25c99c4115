#include "workbench/update/draw_import.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>

#include "database/database_path.h"
#include "database/draw_database.h"
#include "database/statement_texts.h"
#include "workbench/update/fill_missing_characters.h"

namespace kelto {
namespace {

// The draw time of 排列三 (20:30) and the sales window of the day, as the draw data update writes
// them.
struct Times {
  std::string draw, start, end;
};
Times TimesOf(const std::string& date) {
  return {date + " 20:30:00", date + " 08:30:00", date + " 19:30:00"};
}

// The stored results the draws would change, read before anything is written.
Corrections FindCorrections(SQLite::Database& db, const std::vector<DrawLine>& draws) {
  SQLite::Statement read(db, statements::ImportReadIssue());
  Corrections corrections;
  for (const DrawLine& d : draws) {
    read.reset();
    read.bind(1, static_cast<int64_t>(d.issue));
    if (!read.executeStep()) continue;
    const std::string stored = read.getColumn(0).getString();
    if (!stored.empty() && stored != d.result()) corrections.Add(d.issue, stored, d.result());
  }
  return corrections;
}

// Writes the draws, looking each stored row up by its issue (the table's key) instead of holding
// the whole table in memory; returns the smallest issue whose result is new or changed.
std::optional<std::int64_t> StoreDraws(SQLite::Database& db, const std::vector<DrawLine>& draws,
                                       ImportSummary& summary) {
  SQLite::Statement read(db, statements::ImportReadIssue());
  SQLite::Statement insert(db, statements::ImportInsertDraw());
  SQLite::Statement update_result(db, statements::ImportUpdateResult());
  SQLite::Statement update_draw(db, statements::ImportUpdateDraw());
  std::optional<std::int64_t> first_changed;
  for (const DrawLine& d : draws) {
    read.reset();
    read.bind(1, static_cast<int64_t>(d.issue));
    const bool stored = read.executeStep();
    const std::string stored_result = stored ? read.getColumn(0).getString() : std::string();
    const std::string stored_date =
        stored ? read.getColumn(1).getString().substr(0, 10) : std::string();
    const std::string date = d.date();
    const bool result_changed = !stored || stored_result != d.result();
    const bool date_changed = !date.empty() && (!stored || stored_date != date);
    if (!result_changed && !date_changed) continue;
    SQLite::Statement& s = !stored ? insert : date.empty() ? update_result : update_draw;
    s.reset();
    s.clearBindings();
    s.bind(1, static_cast<int64_t>(d.issue));
    s.bind(2, std::string(d.result()));
    if (!date.empty()) {
      const Times t = TimesOf(date);
      s.bind(3, t.draw);
      s.bind(4, t.start);
      s.bind(5, t.end);
    }
    s.exec();
    if (!stored || stored_result.empty())
      ++summary.imported;
    else
      ++summary.updated;
    if (result_changed) first_changed = std::min(first_changed.value_or(d.issue), d.issue);
  }
  return first_changed;
}

}  // namespace

void EnsureNextIssue(SQLite::Database& db) {
  SQLite::Statement newest(db, statements::ImportNewestDraw());
  if (!newest.executeStep()) return;  // no drawn issue: nothing to bet on yet
  const std::int64_t issue = newest.getColumn(0).getInt64();
  const std::string draw_time = newest.getColumn(1).getText();
  newest.reset();
  SQLite::Statement drop(db, statements::ImportDropStaleEmpty());
  drop.bind(1, static_cast<int64_t>(issue));
  drop.exec();
  SQLite::Statement next(db, statements::ImportInsertEmpty());
  next.bind(1, static_cast<int64_t>(NextIssue(issue, draw_time)));
  next.exec();
}

std::int64_t NextIssue(std::int64_t newest, std::string_view newest_draw_time) {
  // Only the last day of December has its next day in a new year.
  if (newest_draw_time.size() >= 10 && newest_draw_time.substr(4, 6) == "-12-31") {
    int year = 0;
    std::from_chars(newest_draw_time.data(), newest_draw_time.data() + 4, year);
    if (year > 0) return (static_cast<std::int64_t>(year) + 1) * 1000 + 1;
  }
  return newest + 1;
}

ImportSummary ImportDraws(const std::vector<DrawLine>& draws, WaitDialog* dialog,
                          Prompter* prompter) {
  ImportSummary summary;
  std::string error;
  std::unique_ptr<SQLite::Database> db = OpenDrawDatabaseForWriting(DataBasePath(), &error);
  if (!db) {
    summary.error = "cannot use the draw database " + DataBasePath().string() + ": " + error;
    return summary;
  }
  // The draws and their characteristics are one transaction: an import cut short leaves the
  // database as it was, never draws that later runs would judge on empty characteristics.
  try {
    SQLite::Transaction transaction(*db, SQLite::TransactionBehavior::IMMEDIATE);
    summary.corrections = FindCorrections(*db, draws);
    if (!ConfirmCorrections(summary.corrections, CorrectionSource::kFile, prompter)) {
      summary.declined = true;
      summary.error = std::to_string(summary.corrections.count) +
                      " results already stored would change and were not confirmed; nothing "
                      "imported";
      return summary;  // nothing was written; the transaction ends unused
    }
    if (const std::optional<std::int64_t> first = StoreDraws(*db, draws, summary)) {
      SQLite::Statement clear(*db, statements::ImportClearCharacters());
      clear.bind(1, static_cast<int64_t>(*first));
      clear.exec();
    }
    EnsureNextIssue(*db);
    summary.filled = FillMissingCharactersIn(*db, dialog);
    if (summary.filled < 0) {
      summary = ImportSummary();
      summary.error = "the characteristics of the draws could not be stored; nothing imported";
      return summary;  // the transaction rolls back
    }
    transaction.commit();
  } catch (const std::exception& e) {
    summary = ImportSummary();
    summary.error = std::string("the draw database refused the import: ") + e.what();
    return summary;
  }
  summary.ok = true;
  return summary;
}

}  // namespace kelto
