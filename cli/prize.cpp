#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/bets_file.h"
#include "cli/command.h"
#include "cli/run_command.h"
#include "common/quoted_input.h"
#include "database/database_path.h"
#include "engine/indicators.h"
#include "prize/core/issue_table.h"
#include "prize/core/prize_query.h"

// `kelto prize`: the prize query without its window. The bets come through the workbench's scheme
// reader and go through the same query as the sWinLookup window, so both list the same classes.
namespace kelto::cli {
namespace {

constexpr const char* kUsage =
    "usage: kelto prize --bets FILE (--issue ISSUE | --number DDD) [--view 0-6] [--db PATH]\n";

struct Options {
  std::string bets, issue, number, view, db;
};

bool ParseOptions(const std::vector<std::string>& args, Options& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string* target = a == "--bets"     ? &o.bets
                          : a == "--issue"  ? &o.issue
                          : a == "--number" ? &o.number
                          : a == "--view"   ? &o.view
                          : a == "--db"     ? &o.db
                                            : nullptr;
    if (!target || i + 1 >= args.size()) return false;
    *target = args[++i];
  }
  return !o.bets.empty() && (o.issue.empty() != o.number.empty());
}

std::optional<int> ParseView(const std::string& text) {
  if (text.empty()) return 0;
  if (text.size() != 1 || text[0] < '0' || text[0] > '6') return std::nullopt;
  return text[0] - '0';
}

}  // namespace

int RunPrize(CommandContext& ctx) {
  Options o;
  if (!ParseOptions(ctx.args, o)) {
    ctx.err << kUsage;
    return kExitUsage;
  }
  const std::optional<int> view = ParseView(o.view);
  if (!view) {
    ctx.err << "kelto prize: --view takes 0 to 6\n" << kUsage;
    return kExitUsage;
  }

  std::string drawn = o.number;
  if (!o.issue.empty()) {
    const std::filesystem::path db = o.db.empty() ? DataBasePath() : std::filesystem::path(o.db);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(db, ec)) {
      ctx.err << "kelto prize: no draw database at " << text::QuotedInput(db.string()) << '\n';
      return kExitUsage;
    }
    ScopedDataBasePath use(db);
    const std::optional<std::string> result = prize::DrawnResult(prize::LoadIssueTable(), o.issue);
    if (!result) {
      ctx.err << "kelto prize: issue " << text::QuotedInput(o.issue) << " has not been drawn\n";
      return kExitUsage;
    }
    drawn = *result;
  }
  if (!IsNumber(drawn)) {
    ctx.err << "kelto prize: " << prize::kNotADrawnNumber << '\n';
    return kExitUsage;
  }

  const std::optional<std::vector<std::string>> bets = ReadBetsFile("prize", o.bets, ctx.err);
  if (!bets) return kExitUsage;

  const prize::PrizeReport report = prize::CheckPrizes(*bets, drawn, *view);
  for (const prize::PrizeRow& row : report.rows) {
    ctx.out << row.number << '\t' << row.bet << '\t' << row.kind << '\t' << row.money << '\n';
  }
  for (char c : report.summary) ctx.out << (c == '\r' ? '\n' : c);
  return kExitOk;
}

}  // namespace kelto::cli
