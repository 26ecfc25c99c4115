#include "database/draw_database.h"

#include <SQLiteCpp/Database.h>

#include <exception>
#include <system_error>

#include "database/statement_texts.h"

namespace kelto {

std::unique_ptr<SQLite::Database> OpenDrawDatabaseForReading(const std::filesystem::path& file) {
  try {
    return std::make_unique<SQLite::Database>(file, SQLite::OPEN_READONLY,
                                              kDatabaseBusyMilliseconds);
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::unique_ptr<SQLite::Database> OpenDrawDatabaseForWriting(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  try {
    auto db = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                 kDatabaseBusyMilliseconds);
    db->exec(statements::CreateIssueTable());
    return db;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace kelto
