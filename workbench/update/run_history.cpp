/*
 * Reads the draws before an issue and, when any of them lacks its characteristics, fills them with
 * FillMissingCharacters on the same file and reads again. A failed fill, a failed second read, or
 * draws still without a CWH turn the result into a refusal that carries no draws.
 */
#include "workbench/update/run_history.h"

#include <algorithm>

#include "database/database_path.h"
#include "database/draw_history_reader.h"
#include "workbench/update/fill_missing_characters.h"

namespace kelto {
namespace {

bool AnyWithoutCharacteristics(const DrawHistory& history) {
  const auto all = history.all();
  return std::any_of(all.begin(), all.end(), [](const DrawRecord& r) { return r.cwh.empty(); });
}

}  // namespace

RunHistory ReadRunHistory(const std::filesystem::path& file, std::int64_t issue,
                          WaitDialog* dialog) {
  RunHistory run;
  DrawHistoryReader reader(file);
  run.draws = reader.AllBefore(issue);
  if (!run.draws) {
    run.error = "cannot read the draw database " + file.string() + ": " + reader.error();
    return run;
  }
  // The usual case: every draw already has its CWH, so nothing is written and `filled` stays 0.
  if (!AnyWithoutCharacteristics(*run.draws)) return run;

  {
    // FillMissingCharacters takes no file argument; `chosen` is held only around that call, and
    // its scope ends before `file` is read again.
    const ScopedDataBasePath chosen(file);
    run.filled = FillMissingCharacters(dialog);
  }
  DrawHistoryReader again(file);
  if (run.filled >= 0) run.draws = again.AllBefore(issue);
  // Any of the three failures refuses the run, and `filled` goes back to 0 so that a refusal never
  // reports issues as filled.
  if (run.filled < 0 || !run.draws || AnyWithoutCharacteristics(*run.draws)) {
    run.draws.reset();
    run.filled = 0;
    run.error = "the draws before issue " + std::to_string(issue) +
                " have no characteristics yet, and the draw database " + file.string() +
                " cannot be written to compute them";
  }
  return run;
}

}  // namespace kelto
