/*
 * Runs the draw database's statements for the query classes. Each object opens its own connection
 * lazily, and a command is built after StartCommand, with bare arguments passed through Unquoted.
 * Run then checks the safety mark, turns the Jet text into SQLite, binds ParamValues and steps
 * through the rows. T_SQLQuery keeps every row as text to browse afterwards, while T_SQLExecute
 * only steps and can wrap several runs in one transaction.
 */
#include "database/sql_query.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cctype>
#include <exception>

#include "database/database_path.h"
#include "database/draw_database.h"
#include "database/jet_dialect.h"
#include "database/statement_texts.h"

namespace kelto {
namespace {

constexpr std::size_t kArgumentLength = 255;

// Column names match without regard to letter case, so "issue" finds Issue.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

T_KeltoBaseQuery::T_KeltoBaseQuery(bool writer) : path_(DataBasePath()), writer_(writer) {}

T_KeltoBaseQuery::~T_KeltoBaseQuery() = default;

SQLite::Database* T_KeltoBaseQuery::Connection() {
  // A failed open is remembered, so later runs report the error at once instead of trying the file
  // again.
  if (!connection_ && !open_failed_) {
    connection_ = writer_ ? OpenDrawDatabaseForWriting(path_) : OpenDrawDatabaseForReading(path_);
    open_failed_ = connection_ == nullptr;
  }
  return connection_.get();
}

void T_KeltoBaseQuery::StartCommand() {
  CommandText.clear();
  command_safe_ = true;
}

std::string_view T_KeltoBaseQuery::Unquoted(std::string_view arg) {
  if (!statements::IsDecimalInteger(arg)) command_safe_ = false;
  return arg;
}

template <typename OnRow>
bool T_KeltoBaseQuery::Run(OnRow on_row) {
  error_.clear();
  // The checks run in this order, so an unsafe or empty command fails even when the file cannot be
  // opened; error_ is cleared first so that a success leaves it empty.
  if (!command_safe_) {
    error_ = "查询的参数不是整数，语句没有执行。";
    return false;
  }
  if (CommandText.empty()) {
    error_ = "没有要执行的语句。";
    return false;
  }
  SQLite::Database* db = Connection();
  if (db == nullptr) {
    error_ = "无法打开开奖数据库 " + path_.string() + "。";
    return false;
  }
  try {
    // The statement is prepared anew on each run; a failure while preparing, binding or stepping
    // lands in the catch below with SQLite's message.
    SQLite::Statement statement(*db, JetToSqlite(CommandText));
    for (std::size_t i = 0; i < ParamValues.size(); ++i)
      statement.bind(static_cast<int>(i + 1), ParamValues[i]);
    while (statement.executeStep()) on_row(statement);
    return true;
  } catch (const std::exception& e) {
    error_ = "开奖数据库 " + path_.string() + " 拒绝了语句：" + e.what();
    return false;
  }
}

T_SQLQuery::T_SQLQuery() : T_KeltoBaseQuery(false) {}

void T_SQLQuery::SetSelectCommand() { StartCommand(); }

std::string_view T_SQLQuery::Arg(std::size_t i) const {
  if (i >= Args.size()) return {};
  std::string_view arg = Args[i];
  if (arg.size() <= kArgumentLength) return arg;
  // Walking back over continuation bytes stops at a lead byte, which is cut off with its whole
  // character: if bytes 253 to 255 form one character, the argument keeps 253 bytes.
  std::size_t cut = kArgumentLength;  // never inside a UTF-8 sequence
  while (cut > 0 && (static_cast<unsigned char>(arg[cut]) & 0xC0) == 0x80) --cut;
  return arg.substr(0, cut);
}

bool T_SQLQuery::OpenQuery() {
  columns_.clear();
  cells_.clear();
  row_ = 0;
  bool named = false;
  const bool ok = Run([&](SQLite::Statement& statement) {
    const int count = statement.getColumnCount();
    // Names come from the first row only, so a query with no rows leaves columns_ empty and
    // RecordCount at 0.
    if (!named) {
      for (int c = 0; c < count; ++c) columns_.emplace_back(statement.getColumnName(c));
      named = true;
    }
    for (int c = 0; c < count; ++c) cells_.emplace_back(statement.getColumn(c).getText());
  });
  // Rows copied before a failing step are dropped, so a failed query never shows part of its
  // result.
  if (!ok) {
    columns_.clear();
    cells_.clear();
  }
  return ok;
}

std::string_view T_SQLQuery::FieldByName(std::string_view column) const {
  if (Eof()) return {};
  for (std::size_t c = 0; c < columns_.size(); ++c)
    if (SameName(columns_[c], column)) return cells_[row_ * columns_.size() + c];
  return {};
}

T_SQLExecute::T_SQLExecute() : T_KeltoBaseQuery(true) {}

T_SQLExecute::~T_SQLExecute() {
  if (!in_transaction_) return;
  try {
    // in_transaction_ is set only after a successful BEGIN, so the connection exists here; a
    // destructor must not throw, so a failed rollback is ignored.
    Connection()->exec("ROLLBACK");
  } catch (const std::exception&) {
  }
}

void T_SQLExecute::SetExecuteCommand() { StartCommand(); }

bool T_SQLExecute::ExecuteQuery() {
  return Run([](SQLite::Statement&) {});
}

bool T_SQLExecute::BeginTransaction() {
  SQLite::Database* db = Connection();
  // Nested transactions are refused; IMMEDIATE takes the write lock at the start, so a busy
  // database makes this call fail rather than a later write.
  if (db == nullptr || in_transaction_) return false;
  try {
    db->exec("BEGIN IMMEDIATE");
  } catch (const std::exception&) {
    return false;
  }
  in_transaction_ = true;
  return true;
}

bool T_SQLExecute::CommitTransaction() {
  if (!in_transaction_) return false;
  try {
    Connection()->exec("COMMIT");
  } catch (const std::exception&) {
    return false;  // still open: the destructor rolls it back
  }
  in_transaction_ = false;
  return true;
}

}  // namespace kelto
