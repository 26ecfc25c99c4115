#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
}

// The query objects of the draw database. Each object has a connection of its own to the file that
// DataBasePath() named when the object was constructed; it opens on the first run and closes with
// the object. A run reports failure by returning false; most callers treat that as "no rows". One
// that must tell a failed statement from an empty result (and say why) reads error().
namespace kelto {

class T_KeltoBaseQuery {
 public:
  T_KeltoBaseQuery(const T_KeltoBaseQuery&) = delete;
  T_KeltoBaseQuery& operator=(const T_KeltoBaseQuery&) = delete;
  virtual ~T_KeltoBaseQuery();

  std::string CommandText;               // the statement in its Jet form
  std::vector<std::string> ParamValues;  // bound in order to the statement's "?" markers

  const std::filesystem::path& database_path() const { return path_; }
  // Why the last run failed, in the user's words; empty when it succeeded, with rows or without.
  const std::string& error() const { return error_; }

 protected:
  // Readers never create the database file; writers create it with its table when it is missing.
  explicit T_KeltoBaseQuery(bool writer);

  // The connection, opened on first use; null when the file cannot be opened.
  SQLite::Database* Connection();

  // Clears CommandText and forgets earlier unsafe arguments: the start of every text-building call.
  void StartCommand();
  // An argument spliced without quotes. Anything but a decimal integer would let the caller write
  // SQL, so such a text marks the command as unsafe and the next run fails without reaching the
  // database.
  std::string_view Unquoted(std::string_view arg);
  bool command_safe() const { return command_safe_; }

  // Runs CommandText (in SQLite form) with ParamValues bound; `on_row` gets every row returned.
  template <typename OnRow>
  bool Run(OnRow on_row);

 private:
  std::filesystem::path path_;
  bool writer_;
  bool open_failed_ = false;
  bool command_safe_ = true;
  std::string error_;
  std::unique_ptr<SQLite::Database> connection_;
};

// A statement that returns rows. After a successful OpenQuery the rows are held as text, first row
// current; column names are compared without regard to letter case.
class T_SQLQuery : public T_KeltoBaseQuery {
 public:
  T_SQLQuery();

  std::vector<std::string> Args;  // the caller fills them before SetSelectCommand

  // Builds CommandText from Args; the base version clears it.
  virtual void SetSelectCommand();
  bool OpenQuery();

  bool Eof() const { return row_ >= RecordCount(); }
  void Next() { ++row_; }
  void First() { row_ = 0; }
  std::size_t RecordCount() const { return columns_.empty() ? 0 : cells_.size() / columns_.size(); }
  // The named column of the current row; empty for NULL, an unknown column or past the last row.
  std::string_view FieldByName(std::string_view column) const;

 protected:
  // Argument `i` as stored in the product's 255-character form; empty when the caller set fewer.
  std::string_view Arg(std::size_t i) const;

 private:
  std::vector<std::string> columns_;
  std::vector<std::string> cells_;  // row after row
  std::size_t row_ = 0;
};

// A statement that returns no rows. Many runs can share one transaction.
class T_SQLExecute : public T_KeltoBaseQuery {
 public:
  T_SQLExecute();
  ~T_SQLExecute() override;  // rolls back a transaction that was not committed

  std::vector<std::string> CharacterRow;  // issue, CWH, AEL, RSM, NAP

  // Builds CommandText from CharacterRow; the base version clears it.
  virtual void SetExecuteCommand();
  bool ExecuteQuery();

  bool BeginTransaction();
  bool CommitTransaction();

 private:
  bool in_transaction_ = false;
};

}  // namespace kelto
