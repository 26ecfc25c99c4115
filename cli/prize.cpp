/*
 * RunPrize reads the options and takes the drawn number either from --number or by looking up
 * --issue in the draw database. It checks that the result is a number, reads the bets from the
 * scheme file, and prints one tab-separated line per report row followed by the summary. Every
 * refused input gives one line on stderr and kExitUsage.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/bets_file.h"
#include "cli/command.h"
#include "cli/command_parser.h"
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

// Accepts exactly one character from '0' to '6': "3" gives 3, while "03", "7" or "" give nullopt,
// which RunPrize reports as bad usage.
std::optional<int> ParseView(const std::string& text) {
  if (text.size() != 1 || text[0] < '0' || text[0] > '6') return std::nullopt;
  return text[0] - '0';
}

constexpr Option kOptions[] = {
    {"bets", "SCHEME.txt", "the scheme file whose bets are checked", Option::Need::kRequired},
    {"issue", "ISSUE", "check against the result drawn for ISSUE", Option::Need::kOneOf},
    {"number", "DDD", "check against this drawn number", Option::Need::kOneOf},
    {"view", "0-6",
     "which bets to list: 0 所有奖项, 1 命中直选, 2 命中组三, 3 命中组六, 4 命中2位, 5 命中1位, "
     "6 命中0位",
     Option::Need::kOptional, "0"},
};

// Declared ahead so that kPrizeCommand can point at it while RunPrize names kPrizeCommand in its
// usage errors.
int RunPrize(const ParsedOptions& options, CommandContext& ctx);

}  // namespace

constexpr Command kPrizeCommand{
    "prize",
    "check a scheme file's bets against a drawn number and list their prize classes",
    {},
    kOptions,
    kDatabaseOptions,
    RunPrize};

namespace {

int RunPrize(const ParsedOptions& options, CommandContext& ctx) {
  const struct {
    std::string bets, issue, number, db;
  } o{options.Value("bets"), options.Value("issue"), options.Value("number"), options.Value("db")};
  const std::optional<int> view = ParseView(options.Value("view"));
  if (!view) return UsageError(kPrizeCommand, ctx.err, "--view takes 0 to 6");

  // --issue and --number are declared kOneOf. Without --issue, the number given is the drawn
  // result; with --issue it is replaced below.
  std::string drawn = o.number;
  if (options.Has("issue")) {
    // An empty --db falls back to DataBasePath(), the database of the game Parse chose from
    // --game.
    const std::filesystem::path db = o.db.empty() ? DataBasePath() : std::filesystem::path(o.db);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(db, ec)) {
      ctx.err << "kelto prize: no draw database at " << text::QuotedInput(db.string()) << '\n';
      return kExitUsage;
    }
    // LoadIssueTable takes no path, so the chosen file is set through ScopedDataBasePath before it
    // runs.
    ScopedDataBasePath use(db);
    const std::optional<std::string> result = prize::DrawnResult(prize::LoadIssueTable(), o.issue);
    if (!result) {
      ctx.err << "kelto prize: issue " << text::QuotedInput(o.issue) << " has not been drawn\n";
      return kExitUsage;
    }
    drawn = *result;
  }
  // This check covers both sources, so a stored result that is not a number is refused like a bad
  // --number.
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
  // Each CR in the summary is written as LF.
  for (char c : report.summary) ctx.out << (c == '\r' ? '\n' : c);
  return kExitOk;
}

}  // namespace
}  // namespace kelto::cli
