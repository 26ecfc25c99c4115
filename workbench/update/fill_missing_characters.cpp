/*
 * Computes the CWH, AEL, RSM and NAP characteristics of drawn issues that lack them. Fill walks
 * every drawn row oldest first and keeps the last seven results, newest first, as a window. It
 * stores values only for rows whose CWH is empty or NULL, yet every row enters the window so that
 * later draws are measured against it. FillMissingCharactersIn runs in the caller's transaction;
 * FillMissingCharacters opens the database and uses its own. Both turn any exception into -1.
 */
#include "workbench/update/fill_missing_characters.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "database/database_path.h"
#include "database/draw_database.h"
#include "engine/characteristics.h"

namespace kelto {
namespace {

// The most earlier draws any characteristic reads (冷温热 looks at seven).
constexpr std::size_t kEarlierDraws = 7;

// Same condition as the third column of kDrawsOldestFirst, so the dialog total equals the number
// of Step calls.
constexpr const char* kCountMissing =
    "SELECT count(*) FROM Issue_3D WHERE Result <> '' AND (CWH = '' OR CWH IS NULL)";
constexpr const char* kDrawsOldestFirst =
    "SELECT Issue, Result, CWH IS NULL OR CWH = '' FROM Issue_3D WHERE Result <> '' ORDER BY Issue";
// The parameters do not follow the column order: ?3 is AEL and ?4 is RSM, matched by the binds in
// Fill.
constexpr const char* kStore =
    "UPDATE Issue_3D SET CWH = ?2, AEL = ?3, RSM = ?4, NAP = ?5 WHERE Issue = ?1";

// Finish is owed to the dialog on every way out once SetTotal was called.
class DialogRun {
 public:
  DialogRun(WaitDialog* dialog, int total) : dialog_(dialog) {
    if (dialog_) dialog_->SetTotal(total);
  }
  ~DialogRun() {
    if (dialog_) dialog_->Finish();
  }
  void Step() {
    if (dialog_) dialog_->StepBy(1);
  }

 private:
  WaitDialog* dialog_;
};

int CountMissing(SQLite::Database& db) {
  SQLite::Statement count(db, kCountMissing);
  return count.executeStep() ? count.getColumn(0).getInt() : 0;
}

// Throws what SQLite throws.
int Fill(SQLite::Database& db, DialogRun& run) {
  SQLite::Statement draws(db, kDrawsOldestFirst);
  SQLite::Statement store(db, kStore);
  // One extra slot, because the insert briefly holds eight entries before pop_back.
  std::vector<DrawRecord> earlier;  // newest first, at most kEarlierDraws
  earlier.reserve(kEarlierDraws + 1);
  int filled = 0;
  while (draws.executeStep()) {
    DrawRecord draw;
    draw.issue = draws.getColumn(0).getInt64();
    draw.result = draws.getColumn(1).getString();
    // The window is read before the current draw joins it, so a draw is never measured against
    // itself.
    if (draws.getColumn(2).getInt() != 0) {
      store.reset();
      store.bind(1, static_cast<int64_t>(draw.issue));
      store.bind(2, GetCWHCharacterFromRows(earlier, draw.result));
      store.bind(3, GetAELCharacterFromRows(earlier, draw.result));
      store.bind(4, GetRSMCharacterFromRows(earlier, draw.result));
      store.bind(5, GetNAPCharacterFromRows(earlier, draw.result));
      store.exec();
      ++filled;
      run.Step();
    }
    // Inserting at the front keeps the newest first; after 9 draws the window holds draws 9 down
    // to 3.
    earlier.insert(earlier.begin(), std::move(draw));
    if (earlier.size() > kEarlierDraws) earlier.pop_back();
  }
  return filled;
}

}  // namespace

int FillMissingCharactersIn(SQLite::Database& db, WaitDialog* dialog) {
  try {
    // The destructor calls Finish even when Fill throws.
    DialogRun run(dialog, CountMissing(db));
    return Fill(db, run);
  } catch (const std::exception&) {
    return -1;
  }
}

int FillMissingCharacters(WaitDialog* dialog) {
  const std::filesystem::path file = DataBasePath();
  std::error_code ec;
  // A missing file or a folder gives -1 before any attempt to open it.
  if (!std::filesystem::is_regular_file(file, ec)) return -1;
  std::unique_ptr<SQLite::Database> db = OpenDrawDatabaseForWriting(file);
  if (!db) return -1;
  try {
    // Built before the transaction, so on a throw the rollback happens first and the dialog
    // finishes after.
    DialogRun run(dialog, CountMissing(*db));
    SQLite::Transaction transaction(*db, SQLite::TransactionBehavior::IMMEDIATE);
    const int filled = Fill(*db, run);
    transaction.commit();
    return filled;
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace kelto
