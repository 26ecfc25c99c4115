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
  return count.OpenQuery() && count.FieldByName("HisCount") != "0";
}

}  // namespace

std::filesystem::path ShippedDrawHistoryPath() {
  return ProgramFolder() / "Data" / "pl3_history.csv";
}

ImportSummary ImportShippedDrawsIfEmpty(WaitDialog* dialog) {
  ImportSummary nothing;
  nothing.ok = true;
  if (HasDrawnIssue()) return nothing;
  std::ifstream in(ShippedDrawHistoryPath(), std::ios::binary);
  if (!in) return nothing;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const DrawFile file = ParseDrawFile(text);
  if (!file.ok()) {
    ImportSummary refused;
    refused.error = ShippedDrawHistoryPath().string() + " line " + std::to_string(file.error_line) +
                    ": " + file.error;
    return refused;
  }
  return ImportDraws(file.draws, dialog);
}

}  // namespace kelto
