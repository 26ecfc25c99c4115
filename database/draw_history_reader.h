#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "database/database_path.h"
#include "database/draw_history.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

// Reads the history windows of the filter run and of the validation into memory. A reader keeps its
// connection and its prepared statements between reads, so a caller that reads again and again (a
// filter run per issue) pays for the parsing once. Each read returns the rows its statement
// selects, newest first, less any row without a result: the open issue waiting for its draw is
// never part of a history, whatever issue a read is bounded by. A read gives nullopt when the
// database cannot be read, and error() then tells why.
namespace kelto {

class DrawHistoryReader {
 public:
  explicit DrawHistoryReader(std::filesystem::path file = DataBasePath());
  ~DrawHistoryReader();
  DrawHistoryReader(const DrawHistoryReader&) = delete;
  DrawHistoryReader& operator=(const DrawHistoryReader&) = delete;

  // At most 8000 issues before `issue`: the filter run's window.
  std::optional<DrawHistory> Top8000Before(std::int64_t issue);
  // Every issue before `issue`.
  std::optional<DrawHistory> AllBefore(std::int64_t issue);
  // Every drawn issue (result not empty).
  std::optional<DrawHistory> AllDrawn();
  // The issue just before `issue`; nullopt also when there is none.
  std::optional<DrawRecord> PreviousDraw(std::int64_t issue);

  // Why the last read that failed did (SQLite's own words, e.g. "database is locked").
  const std::string& error() const { return error_; }

 private:
  enum Kind { kTop8000, kAllBefore, kAllDrawn, kPrevious, kKinds };
  std::optional<DrawHistory> Read(Kind kind, std::optional<std::int64_t> issue,
                                  bool keep_open = false);

  std::filesystem::path file_;
  std::string error_;
  std::unique_ptr<SQLite::Database> db_;
  std::unique_ptr<SQLite::Statement> statements_[kKinds];
};

}  // namespace kelto
