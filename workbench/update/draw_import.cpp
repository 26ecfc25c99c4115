#include "workbench/update/draw_import.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <unordered_map>

#include "database/database_path.h"
#include "database/draw_database.h"
#include "database/statement_texts.h"
#include "workbench/update/fill_missing_characters.h"

namespace kelto {
namespace {

struct StoredDraw {
  std::string result;
  std::string date;  // first ten characters of R_Time
};

// The draw time of 排列三 (20:30) and the sales window of the day, as the draw data update writes
// them.
struct Times {
  std::string draw, start, end;
};
Times TimesOf(const std::string& date) {
  return {date + " 20:30:00", date + " 08:30:00", date + " 19:30:00"};
}

// Reads every row, then writes the draws; returns the smallest issue whose result is new or
// changed.
std::optional<std::int64_t> StoreDraws(SQLite::Database& db, const std::vector<DrawLine>& draws,
                                       ImportSummary& summary) {
  std::unordered_map<std::int64_t, StoredDraw> stored;
  {
    SQLite::Statement read(db, statements::ImportReadIssues());
    while (read.executeStep()) {
      StoredDraw& s = stored[read.getColumn(0).getInt64()];
      s.result = read.getColumn(1).getText();
      s.date = std::string(read.getColumn(2).getText()).substr(0, 10);
    }
  }
  SQLite::Statement insert(db, statements::ImportInsertDraw());
  SQLite::Statement update_result(db, statements::ImportUpdateResult());
  SQLite::Statement update_draw(db, statements::ImportUpdateDraw());
  std::optional<std::int64_t> first_changed;
  for (const DrawLine& d : draws) {
    const auto it = stored.find(d.issue);
    const bool result_changed = it == stored.end() || it->second.result != d.result;
    const bool date_changed = !d.date.empty() && (it == stored.end() || it->second.date != d.date);
    if (!result_changed && !date_changed) continue;
    SQLite::Statement& s = it == stored.end() ? insert
                           : d.date.empty()   ? update_result
                                              : update_draw;
    s.reset();
    s.clearBindings();
    s.bind(1, static_cast<int64_t>(d.issue));
    s.bind(2, d.result);
    if (!d.date.empty()) {
      const Times t = TimesOf(d.date);
      s.bind(3, t.draw);
      s.bind(4, t.start);
      s.bind(5, t.end);
    }
    s.exec();
    if (it == stored.end() || it->second.result.empty())
      ++summary.imported;
    else
      ++summary.updated;
    if (result_changed) first_changed = std::min(first_changed.value_or(d.issue), d.issue);
  }
  return first_changed;
}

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

}  // namespace

std::int64_t NextIssue(std::int64_t newest, std::string_view newest_draw_time) {
  // Only the last day of December has its next day in a new year.
  if (newest_draw_time.size() >= 10 && newest_draw_time.substr(4, 6) == "-12-31") {
    int year = 0;
    std::from_chars(newest_draw_time.data(), newest_draw_time.data() + 4, year);
    if (year > 0) return (static_cast<std::int64_t>(year) + 1) * 1000 + 1;
  }
  return newest + 1;
}

ImportSummary ImportDraws(const std::vector<DrawLine>& draws, WaitDialog* dialog) {
  ImportSummary summary;
  {
    std::unique_ptr<SQLite::Database> db = OpenDrawDatabaseForWriting(DataBasePath());
    if (!db) {
      summary.error = "cannot open or create the draw database " + DataBasePath().string();
      return summary;
    }
    try {
      SQLite::Transaction transaction(*db, SQLite::TransactionBehavior::IMMEDIATE);
      if (const std::optional<std::int64_t> first = StoreDraws(*db, draws, summary)) {
        SQLite::Statement clear(*db, statements::ImportClearCharacters());
        clear.bind(1, static_cast<int64_t>(*first));
        clear.exec();
      }
      EnsureNextIssue(*db);
      transaction.commit();
    } catch (const std::exception& e) {
      summary = ImportSummary();
      summary.error = std::string("the draw database refused the import: ") + e.what();
      return summary;
    }
  }
  summary.filled = FillMissingCharacters(dialog);
  if (summary.filled < 0) {
    summary.filled = 0;
    summary.error = "the draws were stored, but their characteristics could not be";
    return summary;
  }
  summary.ok = true;
  return summary;
}

}  // namespace kelto
