/*
 * RunStats parses --window, makes the chosen database current and reads every drawn result. It
 * then computes the statistics over the newest draws and prints the digit summary, followed by
 * each indicator table after a blank line. A missing or unreadable database is refused with
 * kExitUsage.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "cli/command.h"
#include "cli/command_parser.h"
#include "cli/run_command.h"
#include "common/quoted_input.h"
#include "common/text.h"
#include "database/database_path.h"
#include "database/draw_history_reader.h"
#include "statistics/draw_statistics.h"
#include "statistics/statistics_text.h"

namespace kelto::cli {
namespace {

// A window of 1 to 100000 draws, or "all".
bool ParseWindow(const std::string& arg, std::size_t& window) {
  if (arg == "all") {
    // Zero stands for every draw, which is why a literal 0 is refused below.
    window = 0;
    return true;
  }
  const std::optional<std::size_t> value = text::ParseDecimal<std::size_t>(arg);
  // A value ParseDecimal rejects, or one outside 1 to 100000 such as "0" or "100001", is bad
  // usage.
  if (!value || *value < 1 || *value > 100000) return false;
  window = *value;
  return true;
}

constexpr Option kOptions[] = {
    {"window", "N", "how many of the newest draws: 1 to 100000, or all", Option::Need::kOptional,
     "all"},
};

int RunStats(const ParsedOptions& options, CommandContext& ctx);

}  // namespace

constexpr Command kStatsCommand{
    "stats",
    "print the digit omissions and the indicator tables of the newest N draws (all by default)",
    {},
    kOptions,
    kDatabaseOptions,
    RunStats};

namespace {

int RunStats(const ParsedOptions& options, CommandContext& ctx) {
  std::size_t window = 0;
  if (!ParseWindow(options.Value("window"), window))
    return UsageError(kStatsCommand, ctx.err, "--window takes 1 to 100000 or all");
  // Set before DataBasePath() is read, so the file checked and opened is the one --db names when
  // it is given.
  const ScopedDataBasePath chosen(options.Value("db"));
  const std::filesystem::path file = DataBasePath();
  std::error_code ec;
  // The error_code form keeps a filesystem failure from throwing; such a failure reads as a
  // missing file.
  if (!std::filesystem::exists(file, ec)) {
    ctx.err << "kelto stats: no draw database at " << text::QuotedInput(file.string()) << '\n';
    return kExitUsage;
  }
  DrawHistoryReader reader(file);
  const std::optional<DrawHistory> history = reader.AllDrawn();
  if (!history) {
    ctx.err << "kelto stats: cannot read the draw database " << text::QuotedInput(file.string())
            << ": " << reader.error() << '\n';
    return kExitUsage;
  }
  // The window goes through as parsed; 0 asks for all draws.
  const stats::DrawStatistics statistics = stats::DrawStatistics::Compute(*history, window);
  for (const std::string& line : stats::DigitSummaryLines(statistics)) ctx.out << line << '\n';
  for (const stats::IndicatorTable& table : statistics.tables()) {
    ctx.out << '\n';
    for (const std::string& line : stats::IndicatorTableLines(table)) ctx.out << line << '\n';
  }
  return kExitOk;
}

}  // namespace
}  // namespace kelto::cli
