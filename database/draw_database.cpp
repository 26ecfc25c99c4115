/*
 * Opens the SQLite draw database through SQLiteCpp, turning each thrown exception, and a path that
 * names a folder, into a null result with a message. The writer also creates missing folders,
 * refuses a file whose tables do not include Issue_3D, and then runs the table-creation statement.
 */
#include "database/draw_database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <exception>
#include <system_error>

#include "database/statement_texts.h"

namespace kelto {
namespace {

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

// Whether the file holds tables, none of them the draw table. Names compare without case, as SQLite
// itself compares them.
bool IsForeignDatabase(SQLite::Database& db) {
  // Column 0 counts all tables; column 1 counts those named issue_3d in any letter case.
  SQLite::Statement tables(
      db, "SELECT count(*), sum(lower(name) = 'issue_3d') FROM sqlite_master WHERE type = 'table'");
  if (!tables.executeStep()) return false;
  // A file with no tables at all, such as one just created, is not counted as foreign.
  return tables.getColumn(0).getInt64() > 0 && tables.getColumn(1).getInt64() == 0;
}

}  // namespace

std::unique_ptr<SQLite::Database> OpenDrawDatabaseForReading(const std::filesystem::path& file,
                                                             std::string* error) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    SetError(error, file.string() + " is a folder");
    return nullptr;
  }
  try {
    return std::make_unique<SQLite::Database>(file, SQLite::OPEN_READONLY,
                                              kDatabaseBusyMilliseconds);
  } catch (const std::exception& e) {
    SetError(error, e.what());
    return nullptr;
  }
}

std::unique_ptr<SQLite::Database> OpenDrawDatabaseForWriting(const std::filesystem::path& file,
                                                             std::string* error) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    SetError(error, file.string() + " is a folder");
    return nullptr;
  }
  // A failure here is ignored; the open below then fails and reports its own error.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  try {
    auto db = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                 kDatabaseBusyMilliseconds);
    if (IsForeignDatabase(*db)) {
      SetError(error, file.string() + " holds other tables and no draw table Issue_3D");
      return nullptr;
    }
    // This runs on every writer open, after the foreign check, so a refused file is never given
    // the table.
    db->exec(statements::CreateIssueTable());
    return db;
  } catch (const std::exception& e) {
    SetError(error, e.what());
    return nullptr;
  }
}

}  // namespace kelto
