#pragma once

#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
}

// Opening the draw database file. Readers never create it; the first writer creates it, with the
// table Issue_3D, when it is missing. Both return null instead of throwing when the file cannot be
// opened.
namespace kelto {

// Busy time-out of every connection: another module may hold a write lock for a moment.
inline constexpr int kDatabaseBusyMilliseconds = 2000;

std::unique_ptr<SQLite::Database> OpenDrawDatabaseForReading(const std::filesystem::path& file);

// Creates the folder, the file and the table as needed.
std::unique_ptr<SQLite::Database> OpenDrawDatabaseForWriting(const std::filesystem::path& file);

}  // namespace kelto
