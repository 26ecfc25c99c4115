/*
 * Builds the comparison's counter of kept draws: a closure holding a settings file and a database
 * path that, on each call, reads the filter section of the settings and runs the history
 * validation over the newest `window` draws. Kept draws are the occurrences in the validation
 * statistics' all-right row. Every failure comes back as text in `unavailable` instead of counts.
 */
#include "charts/kept_draws_counter.h"

#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/module_contract.h"
#include "common/program_folder.h"
#include "database/database_path.h"
#include "validation/core/filter_section.h"
#include "validation/core/validation_run.h"

namespace kelto::charts {

namespace fs = std::filesystem;

namespace {

stats::KeptDraws CountKept(const fs::path& settings_file, const fs::path& database,
                           const DrawHistory& history, std::size_t window) {
  stats::KeptDraws kept;
  // With no draws, the error_code overload never throws, and a file that cannot be examined counts
  // as missing, giving the "not found" text.
  if (history.empty()) {
    std::error_code ec;
    kept.unavailable = fs::is_regular_file(database, ec)
                           ? "开奖数据库 " + database.string() + " 中没有可读的开奖号码。"
                           : "找不到开奖数据库 " + database.string() + "。";
    return kept;
  }
  std::vector<std::string> lines;
  std::string error;
  if (!validation::ReadFilterSection(settings_file, lines, &error)) {
    kept.unavailable = "无法读取当前过滤设置 " + error;  // the reason names the file
    return kept;
  }
  // The window is the newest draws, so the run is for the issue after the newest one.
  validation::ValidationPlan plan(lines);
  // history is known to be non-empty here, so history[0] is valid; the run targets the issue after
  // it, and the window is narrowed to int.
  const validation::ValidationSummary summary =
      validation::RunValidation(plan, history, history[0].issue + 1, static_cast<int>(window), {});
  kept.checked = summary.validated;
  kept.kept = summary.statistics.row(validation::StatisticsBlock::kAllRightRow).occurrences;
  return kept;
}

}  // namespace

stats::KeptDrawsCounter ValidationKeptDrawsCounter(fs::path settings_file, fs::path database) {
  // The paths are moved into the closure, and each call passes them on afresh, so the settings
  // file is reread at every count.
  return [settings_file = std::move(settings_file), database = std::move(database)](
             const DrawHistory& history, std::size_t window) {
    return CountKept(settings_file, database, history, window);
  };
}

stats::KeptDrawsCounter ProgramKeptDrawsCounter() {
  return ValidationKeptDrawsCounter(TempSettingsPath(), DataBasePath());
}

}  // namespace kelto::charts
