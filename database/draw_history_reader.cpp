/*
 * Reads draws from the database into DrawHistory values. The connection is opened on the first
 * read and kept. Each kind of query is prepared once and reused, with the issue bound as its one
 * parameter. A failed read returns nothing, records the message in error_, and drops that kind's
 * statement so that the next read prepares it again.
 */
#include "database/draw_history_reader.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <exception>
#include <utility>
#include <vector>

#include "database/draw_database.h"
#include "database/jet_dialect.h"
#include "database/statement_texts.h"

namespace kelto {
namespace {

// The statement with a parameter marker where the issue is spliced: the same text, prepared once.
std::string SqliteText(int kind) {
  // Each statement text has "?" spliced in where the issue goes and is converted from Jet to
  // SQLite syntax.
  switch (kind) {
    case 0:
      return JetToSqlite(statements::Top8000DrawsBefore("?"));
    case 1:
      return JetToSqlite(statements::AllDrawsBefore("?"));
    case 2:
      return JetToSqlite(statements::AllDrawnIssues());
    default:
      return JetToSqlite(statements::PreviousDraw("?"));
  }
}

void AssignText(std::string& to, const SQLite::Column& column) {
  const char* text = column.getText();  // "" for NULL; the text first, then its length
  to.assign(text, static_cast<std::size_t>(column.getBytes()));
}

}  // namespace

DrawHistoryReader::DrawHistoryReader(std::filesystem::path file) : file_(std::move(file)) {}

DrawHistoryReader::~DrawHistoryReader() = default;

std::optional<DrawHistory> DrawHistoryReader::Top8000Before(std::int64_t issue) {
  return Read(kTop8000, issue);
}

std::optional<DrawHistory> DrawHistoryReader::AllBefore(std::int64_t issue) {
  return Read(kAllBefore, issue);
}

std::optional<DrawHistory> DrawHistoryReader::AllDrawn() { return Read(kAllDrawn, std::nullopt); }

std::optional<DrawRecord> DrawHistoryReader::PreviousDraw(std::int64_t issue) {
  // An open issue in between is stepped over: the draw before it is the previous one.
  for (;;) {
    // keep_open returns the undrawn row instead of skipping it. Example: asked for 105, if 104 is
    // undrawn the loop asks again for the draw before 104 and returns 103.
    std::optional<DrawHistory> one = Read(kPrevious, issue, /*keep_open=*/true);
    if (!one || one->empty()) return std::nullopt;
    if (!(*one)[0].result.empty()) return (*one)[0];
    issue = (*one)[0].issue;
  }
}

std::optional<DrawHistory> DrawHistoryReader::Read(Kind kind, std::optional<std::int64_t> issue,
                                                   bool keep_open) {
  try {
    if (!db_) {
      db_ = OpenDrawDatabaseForReading(file_, &error_);
      if (!db_) return std::nullopt;
    }
    std::unique_ptr<SQLite::Statement>& statement = statements_[kind];
    if (!statement) statement = std::make_unique<SQLite::Statement>(*db_, SqliteText(kind));
    statement->reset();
    // Only the all-drawn query runs without an issue.
    if (issue) statement->bind(1, static_cast<int64_t>(*issue));
    std::vector<DrawRecord> records;
    records.reserve(kind == kPrevious ? 1 : 8000);
    while (statement->executeStep()) {
      // Column 1 is the result; an empty or NULL result marks an issue that has not been drawn
      // yet.
      if (!keep_open && statement->getColumn(1).getBytes() == 0) continue;  // not drawn yet
      DrawRecord& r = records.emplace_back();
      r.issue = statement->getColumn(0).getInt64();
      AssignText(r.result, statement->getColumn(1));
      AssignText(r.cwh, statement->getColumn(2));
      AssignText(r.rsm, statement->getColumn(3));
      AssignText(r.ael, statement->getColumn(4));
      AssignText(r.nap, statement->getColumn(5));
    }
    statement->reset();  // releases the read lock between reads
    return DrawHistory(std::move(records));
  } catch (const std::exception& e) {
    error_ = e.what();
    // The connection stays open; only this kind's statement is rebuilt on the next read.
    statements_[kind].reset();
    return std::nullopt;
  }
}

}  // namespace kelto
