#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "database/database_path.h"
#include "database/sql_query.h"

// A draw database in a temporary folder, made the program's draw database for the test's lifetime.
// Rows are written with plain statements through the query classes themselves.
namespace kelto::testing {

class TempDrawDatabase {
 public:
  TempDrawDatabase() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelto-db-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    previous_ = SetDataBasePath(file());
  }
  ~TempDrawDatabase() {
    SetDataBasePath(previous_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TempDrawDatabase(const TempDrawDatabase&) = delete;
  TempDrawDatabase& operator=(const TempDrawDatabase&) = delete;

  std::filesystem::path dir() const { return dir_; }
  std::filesystem::path file() const { return dir_ / "Data" / "3dkt.db"; }

  // Runs the statements in one transaction (creating the file on the first call); false on any
  // failure.
  bool Exec(const std::vector<std::string>& sql) {
    T_SQLExecute run;
    if (!run.BeginTransaction()) return false;
    for (const std::string& s : sql) {
      run.CommandText = s;
      if (!run.ExecuteQuery()) return false;
    }
    return run.CommitTransaction();
  }

  // Drawn issues with their results, characteristics left empty.
  bool AddDraws(const std::vector<std::pair<std::int64_t, std::string>>& draws) {
    std::vector<std::string> sql;
    for (const auto& [issue, result] : draws)
      sql.push_back("INSERT INTO Issue_3D(Issue, Result) VALUES(" + std::to_string(issue) + ", '" +
                    result + "')");
    return Exec(sql);
  }

  // One column of every row a statement returns.
  std::vector<std::string> Column(const std::string& sql, const std::string& column) {
    T_SQLQuery query;
    query.CommandText = sql;
    std::vector<std::string> values;
    if (!query.OpenQuery()) return {"<query failed>"};
    for (; !query.Eof(); query.Next()) values.emplace_back(query.FieldByName(column));
    return values;
  }

 private:
  std::filesystem::path dir_;
  std::filesystem::path previous_;
};

// `count` drawn issues from 2020001 on with results from a fixed pseudo-random sequence (repeated
// digits included), oldest first.
inline std::vector<std::pair<std::int64_t, std::string>> GeneratedDraws(int count) {
  std::vector<std::pair<std::int64_t, std::string>> draws;
  std::uint32_t state = 12345;
  for (int i = 0; i < count; ++i) {
    state = state * 1103515245u + 12345u;
    const unsigned n = (state >> 8) % 1000;
    std::string result = std::to_string(n);
    draws.emplace_back(2020001 + i, std::string(3 - result.size(), '0') + result);
  }
  return draws;
}

}  // namespace kelto::testing
