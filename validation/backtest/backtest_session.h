#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "database/draw_history.h"
#include "validation/backtest/backtest_run.h"

// What the 收益回测 window does, without the window: each run reads the workbench's setup from
// ~Temp.ksx, plays it on the draws before the window's issue and keeps the result for export.
namespace kelto::backtest {

struct SessionRun {
  bool ok = false;      // a backtest ran (perhaps cancelled part way: result.partial)
  std::string message;  // why not, for the user
  Result result;
};

class BacktestSession {
 public:
  // `database`: the draw database file; `issue`: the workbench's issue, as its list shows it (an
  // issue that is no number stands for the one after the newest draw).
  BacktestSession(std::filesystem::path program_folder, std::filesystem::path database,
                  std::string issue);

  SessionRun Run(const Options& options, const Progress& progress = {});

 private:
  std::filesystem::path folder_;
  std::filesystem::path database_;
  std::string issue_;
  std::optional<DrawHistory> drawn_;  // read on the first run, kept for the window's life
};

// The per-draw table and the row record as CSV lines (UTF-8; the file writer encodes them): a
// header line, one line per draw oldest first, an empty line, then the row record.
std::vector<std::string> CsvLines(const Result& result);

// The row's name, as `kelto filter --explain` names it.
std::string RowName(int row);

}  // namespace kelto::backtest
