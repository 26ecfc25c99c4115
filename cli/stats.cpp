#include <charconv>
#include <filesystem>
#include <string>

#include "cli/command.h"
#include "database/database_path.h"
#include "database/draw_history_reader.h"
#include "statistics/draw_statistics.h"
#include "statistics/statistics_text.h"

namespace kelto::cli {
namespace {

constexpr const char* kUsage = "usage: kelto stats [--window N] [--db PATH]\n";

// A window of 1 to 100000 draws, or "all".
bool ParseWindow(const std::string& text, std::size_t& window) {
  if (text == "all") {
    window = 0;
    return true;
  }
  unsigned long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 100000)
    return false;
  window = value;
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
      return 2;
    }
  }
  const ScopedDataBasePath chosen(db);
  if (!std::filesystem::exists(DataBasePath())) {
    ctx.err << "kelto stats: no draw database at " << DataBasePath().string() << '\n';
    return 1;
  }
  DrawHistoryReader reader(DataBasePath());
  const std::optional<DrawHistory> history = reader.AllDrawn();
  if (!history) {
    ctx.err << "kelto stats: cannot read the draw database " << DataBasePath().string() << '\n';
    return 1;
  }
  const stats::DrawStatistics statistics = stats::DrawStatistics::Compute(*history, window);
  for (const std::string& line : stats::DigitSummaryLines(statistics)) ctx.out << line << '\n';
  for (const stats::IndicatorTable& table : statistics.tables()) {
    ctx.out << '\n';
    for (const std::string& line : stats::IndicatorTableLines(table)) ctx.out << line << '\n';
  }
  return 0;
}

}  // namespace kelto::cli
