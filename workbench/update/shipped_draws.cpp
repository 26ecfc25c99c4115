/*
 * Seeds an empty draw database with the current game's history file from the program folder. A
 * count query decides whether anything needs doing. The file is then read whole and parsed, and
 * only a clean parse reaches ImportDraws. Each early return builds its own summary, so the
 * nothing-to-do case is the only one that is ok without importing.
 */
#include "workbench/update/shipped_draws.h"

#include <fstream>
#include <iterator>
#include <string>

#include "common/program_folder.h"
#include "database/named_queries.h"
#include "workbench/update/draw_file.h"

namespace kelto {
namespace {

bool HasDrawnIssue() {
  T_TheTotalCount count;
  count.SetSelectCommand();
  // A count query that fails to open counts as "no drawn issue", so the import is still tried.
  return count.OpenQuery() && count.FieldByName("HisCount") != "0";
}

}  // namespace

std::filesystem::path ShippedDrawHistoryPath(const Game& game) {
  return ProgramFolder() / "Data" / std::filesystem::path(std::string(game.history_file));
}

ImportSummary ImportShippedDrawsIfEmpty(WaitDialog* dialog) {
  ImportSummary nothing;
  nothing.ok = true;
  if (HasDrawnIssue()) return nothing;
  const Game& game = CurrentGame();
  const std::filesystem::path history = ShippedDrawHistoryPath(game);
  std::ifstream in(history, std::ios::binary);
  if (!in) {
    ImportSummary missing;
    missing.error = "没有找到" + std::string(game.caption) + "的开奖历史文件 " + history.string() +
                    "，开奖数据库仍是空的。";
    return missing;
  }
  // The file is read in binary mode, so its bytes and line ends reach ParseDrawFile unchanged.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const DrawFile file = ParseDrawFile(text);
  if (!file.ok()) {
    ImportSummary refused;
    refused.error =
        history.string() + " line " + std::to_string(file.error_line) + ": " + file.error;
    return refused;
  }
  return ImportDraws(file.draws, dialog);
}

}  // namespace kelto
