/*
 * Does the backtest window's work from files. Run reads the settings file, builds the setup,
 * checks the panel ranges, loads the draw history once per session and calls RunBacktest. CsvLines
 * turns a Result into export lines and names the rows through RowName. Any failure before the
 * backtest returns a message with ok false.
 */
#include "validation/backtest/backtest_session.h"

#include <cstdio>
#include <limits>

#include "common/module_contract.h"
#include "common/prompter.h"
#include "common/text.h"
#include "common/text_file.h"
#include "workbench/filterrun/filter_run.h"
#include "workbench/selection/row_registry.h"
#include "workbench/update/run_history.h"

namespace kelto::backtest {

BacktestSession::BacktestSession(std::filesystem::path program_folder,
                                 std::filesystem::path database, std::string issue)
    : folder_(std::move(program_folder)),
      database_(std::move(database)),
      issue_(std::move(issue)) {}

SessionRun BacktestSession::Run(const Options& options, const Progress& progress) {
  SessionRun run;
  std::vector<std::string> settings;
  std::string error;
  if (!text::ReadTextFile(folder_ / kTempSettingsName, settings, &error)) {
    run.message = "无法读取当前设置：" + error;
    return run;
  }
  std::optional<Setup> setup = SetupFromSettings(settings, nullptr, error);
  if (!setup) {
    run.message = error;
    return run;
  }
  ScriptedPrompter ranges;
  if (!CheckRangesInOrder(setup->panel, ranges)) {
    // The prompter collects the message the range check would show, and the first one is what the
    // user sees.
    run.message = ranges.texts().front();
    return run;
  }
  if (!drawn_) {
    RunHistory history = ReadRunHistory(database_, std::numeric_limits<std::int64_t>::max());
    if (!history.draws) {
      run.message = "无法读取开奖数据：" + history.error;
      return run;
    }
    drawn_ = std::move(history.draws);
  }
  // A three-character result marks a drawn issue; the history is newest first, so the first such
  // issue is the newest draw, and newest stays 0 when there is none.
  std::int64_t newest = 0;
  for (const DrawRecord& d : drawn_->all()) {
    if (d.result.size() == 3) {
      newest = d.issue;
      break;
    }
  }
  // An issue text that is no number plays the draws up to and including the newest draw: newest
  // 500 gives issue 501.
  const std::int64_t issue =
      text::ParseDecimal<std::int64_t>(text::Trim(issue_)).value_or(newest + 1);
  run.result = RunBacktest(*setup, *drawn_, issue, options, progress);
  run.ok = true;
  return run;
}

std::string RowName(int row) { return std::string(FilterRow(row).key); }

std::vector<std::string> CsvLines(const Result& result) {
  // Rates go out with four decimals, so 0.125 is written as 0.1250.
  auto fixed = [](double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    return std::string(buffer);
  };
  std::vector<std::string> lines = {"期号,开奖号码,注数,投入,奖金,累计盈亏,中奖"};
  for (const DrawRow& d : result.draws)
    lines.push_back(std::to_string(d.issue) + "," + d.drawn + "," + std::to_string(d.bets) + "," +
                    std::to_string(d.cost) + "," + std::to_string(d.won) + "," +
                    std::to_string(d.balance) + "," + (d.paid() ? "1" : "0"));
  lines.emplace_back();
  lines.push_back("条件,错误期数,错误率,平均滤除比例");
  for (const RowRecord& r : result.rows)
    lines.push_back(RowName(r.row) + "," + std::to_string(r.errors) + "," + fixed(r.error_rate) +
                    "," + fixed(r.removed_share));
  return lines;
}

}  // namespace kelto::backtest
