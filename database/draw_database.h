#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace SQLite {
class Database;
}

// Opening the draw database file. Readers never create it; the first writer creates it, with the
// table Issue_3D, when it is missing. Both return null instead of throwing when the file cannot be
// opened, and say why in `error` when given one.
namespace kelto {

// Busy time-out of every connection: another module may hold a write lock for a moment.
inline constexpr int kDatabaseBusyMilliseconds = 2000;

std::unique_ptr<SQLite::Database> OpenDrawDatabaseForReading(const std::filesystem::path& file,
                                                             std::string* error = nullptr);

// Creates the folder, the file and the table as needed. An SQLite file that holds other tables but
// no Issue_3D is someone else's database: it is refused, not given a draw table.
std::unique_ptr<SQLite::Database> OpenDrawDatabaseForWriting(const std::filesystem::path& file,
                                                             std::string* error = nullptr);

}  // namespace kelto
