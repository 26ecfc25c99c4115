#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "cli/command.h"
#include "cli/run_command.h"
#include "common/quoted_input.h"
#include "common/text.h"
#include "database/database_path.h"
#include "database/draw_history_reader.h"
#include "statistics/draw_statistics.h"
#include "statistics/statistics_text.h"

namespace kelto::cli {
namespace {

constexpr const char* kUsage = "usage: kelto stats [--window N] [--db PATH]\n";

// A window of 1 to 100000 draws, or "all".
bool ParseWindow(const std::string& arg, std::size_t& window) {
  if (arg == "all") {
    window = 0;
    return true;
  }
  const std::optional<std::size_t> value = text::ParseDecimal<std::size_t>(arg);
  if (!value || *value < 1 || *value > 100000) return false;
  window = *value;
  return true;
}

}  // namespace

int RunStats(CommandContext& ctx) {
  std::string db;
  std::size_t window = 0;
  for (std::size_t i = 0; i < ctx.args.size(); ++i) {
    const std::string& a = ctx.args[i];
    if (a == "--db" && i + 1 < ctx.args.size()) {
      db = ctx.args[++i];
    } else if (a == "--window" && i + 1 < ctx.args.size() && ParseWindow(ctx.args[i + 1], window)) {
      ++i;
    } else {
      ctx.err << kUsage;
      return kExitUsage;
    }
  }
  const ScopedDataBasePath chosen(db);
  const std::filesystem::path file = DataBasePath();
  std::error_code ec;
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
  const stats::DrawStatistics statistics = stats::DrawStatistics::Compute(*history, window);
  for (const std::string& line : stats::DigitSummaryLines(statistics)) ctx.out << line << '\n';
  for (const stats::IndicatorTable& table : statistics.tables()) {
    ctx.out << '\n';
    for (const std::string& line : stats::IndicatorTableLines(table)) ctx.out << line << '\n';
  }
  return kExitOk;
}

}  // namespace kelto::cli
