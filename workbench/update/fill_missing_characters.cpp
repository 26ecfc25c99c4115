#include "workbench/update/fill_missing_characters.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/characteristics.h"
#include "database/draw_history_reader.h"
#include "database/named_queries.h"

namespace kelto {
namespace {

struct Missing {
  std::string issue_text;  // spliced back into the update as the query returned it
  std::int64_t issue = 0;
  std::string result;
};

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

}  // namespace

int FillMissingCharacters(WaitDialog* dialog) {
  std::vector<Missing> missing;
  {
    T_ListNullCharacterData query;
    query.SetSelectCommand();
    if (!query.OpenQuery()) return -1;
    missing.reserve(query.RecordCount());
    for (; !query.Eof(); query.Next()) {
      Missing& m = missing.emplace_back();
      m.issue_text = query.FieldByName("Issue");
      m.result = query.FieldByName("Result");
      std::from_chars(m.issue_text.data(), m.issue_text.data() + m.issue_text.size(), m.issue);
    }
  }
  DialogRun run(dialog, static_cast<int>(missing.size()));
  if (missing.empty()) return 0;

  // Newest first, so the first one bounds the history every other one needs.
  DrawHistoryReader reader;
  const std::optional<DrawHistory> history = reader.AllBefore(missing.front().issue + 1);
  if (!history) return -1;

  T_UpdateCharacter update;
  if (!update.BeginTransaction()) return -1;
  update.CharacterRow.resize(5);
  for (const Missing& m : missing) {
    const std::span<const DrawRecord> earlier = history->Before(m.issue);
    update.CharacterRow[0] = m.issue_text;
    update.CharacterRow[1] = GetCWHCharacterFromRows(earlier, m.result);
    update.CharacterRow[2] = GetAELCharacterFromRows(earlier, m.result);
    update.CharacterRow[3] = GetRSMCharacterFromRows(earlier, m.result);
    update.CharacterRow[4] = GetNAPCharacterFromRows(earlier, m.result);
    update.SetExecuteCommand();
    if (!update.ExecuteQuery()) return -1;  // the transaction is rolled back with `update`
    run.Step();
  }
  if (!update.CommitTransaction()) return -1;
  return static_cast<int>(missing.size());
}

}  // namespace kelto
