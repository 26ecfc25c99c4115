/*
 * Parses and checks every option before touching any file. It then reads the settings file and the
 * optional bets file into a Setup, refuses reversed ranges, reads every draw of the database,
 * settles which issue the run ends before, and hands all of that to RunBacktest. The result is
 * printed in one of three forms chosen by --tsv and --rows, which exclude each other. A shortfall
 * of history and any notice from the run go to err, not to out. Every failure returns the usage
 * exit code before any result is printed.
 */
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "cli/bets_file.h"
#include "cli/command.h"
#include "cli/run_command.h"
#include "cli/settings_file.h"
#include "common/prompter.h"
#include "common/quoted_input.h"
#include "common/text.h"
#include "common/text_file.h"
#include "database/database_path.h"
#include "validation/backtest/backtest_run.h"
#include "workbench/filterrun/filter_run.h"
#include "workbench/selection/row_registry.h"
#include "workbench/update/run_history.h"

// `kelto backtest`: what a setup would have cost and paid on each of the last N draws, filtered as
// the workbench would have filtered it on the eve of each draw. The same run as the 收益回测
// window.
namespace kelto::cli {
namespace {

using namespace kelto::backtest;

// --settings is the only required option. The fallback strings of count and multiple appear in
// --help as "(default: …)".
constexpr Option kOptions[] = {
    {"settings", "FILE.ksx", "the settings file: selections, bet type, filters and tolerances",
     Option::Need::kRequired},
    {"bets", "SCHEME.txt", "play the bets of this scheme file instead of the generated ones"},
    {"issue", "ISSUE",
     "play the draws before ISSUE (default: the open issue, after the newest draw)"},
    {"count", "N", "how many draws to play", Option::Need::kOptional, "1000"},
    {"multiple", "M", "the multiple of every bet", Option::Need::kOptional, "1"},
    {"prizes", "D,G3,G6", "the direct, group-3 and group-6 prizes (default 1040,346,173)"},
    {"tsv", "", "print one tab-separated line per draw, oldest first"},
    {"rows", "", "print how often each row alone removed the drawn number"},
};

// Declared ahead so that kBacktestCommand can point at it.
int RunBacktestCommand(const ParsedOptions& options, CommandContext& ctx);

// A whole number from 1 to `most`, written without sign or blanks.
std::optional<int> Positive(const std::string& text, int most) {
  // The digit check refuses empty text, signs and blanks before ParseDecimal sees the text.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const std::optional<std::int64_t> n = text::ParseDecimal<std::int64_t>(text);
  // The range is 1 to `most`. For example, with `most` 99 both "0" and "100" give nullopt.
  if (!n || *n < 1 || *n > most) return std::nullopt;
  return static_cast<int>(*n);
}

// %.*f takes the precision as an argument; for example, Fixed(3.14159, 2) gives "3.14".
std::string Fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Columns padded to the widest cell, a Chinese character taking two places as on a terminal.
void PrintTable(std::ostream& out, const std::vector<std::vector<std::string>>& cells) {
  // widths grows to the longest line, so lines of different lengths are measured together.
  std::vector<std::size_t> widths;
  for (const auto& line : cells) {
    widths.resize(std::max(widths.size(), line.size()), 0);
    for (std::size_t c = 0; c < line.size(); ++c)
      widths[c] = std::max(widths[c], text::GbkWidth(line[c]));
  }
  for (const auto& line : cells) {
    std::string row;
    for (std::size_t c = 0; c < line.size(); ++c) {
      // Numbers are right-aligned, the first two columns (issue, drawn number) left-aligned.
      const std::string pad(widths[c] - text::GbkWidth(line[c]), ' ');
      if (c) row += "  ";
      // For example, a number column of width 4 turns "12" into "  12", while an issue cell takes
      // its padding on the right.
      row += c < 2 ? line[c] + pad : pad + line[c];
    }
    out << text::Trim(row) << '\n';
  }
}

// A header row, one row per draw, then the summary. The return rate is a fraction printed as a
// percentage with two decimals, so 0.8731 becomes "87.31%".
void PrintReadable(std::ostream& out, const Result& r) {
  std::vector<std::vector<std::string>> cells = {
      {"期号", "开奖号码", "注数", "投入", "奖金", "累计盈亏", "中奖"}};
  for (const DrawRow& d : r.draws)
    cells.push_back({std::to_string(d.issue), d.drawn, std::to_string(d.bets),
                     std::to_string(d.cost), std::to_string(d.won), std::to_string(d.balance),
                     d.paid() ? "是" : "否"});
  PrintTable(out, cells);
  const Summary& s = r.summary;
  out << "\n回测期数 " << s.draws << "，中奖期数 " << s.paying_draws << "\n总投入 " << s.total_cost
      << " 元，总奖金 " << s.total_won << " 元，净盈亏 " << s.net << " 元，返还率 "
      << Fixed(100 * s.return_rate, 2) << "%\n最大回撤 " << s.largest_drawdown
      << " 元，最长连续未中 " << s.longest_dry_run << " 期\n";
}

// The same columns as the readable table, but unpadded, with 中奖 as 1 or 0.
void PrintTsv(std::ostream& out, const Result& r) {
  out << "期号\t开奖号码\t注数\t投入\t奖金\t累计盈亏\t中奖\n";
  for (const DrawRow& d : r.draws)
    out << d.issue << '\t' << d.drawn << '\t' << d.bets << '\t' << d.cost << '\t' << d.won << '\t'
        << d.balance << '\t' << (d.paid() ? 1 : 0) << '\n';
}

// One line per filter row: its key, its error count, then the error rate and the removed share,
// each with four decimals.
void PrintRows(std::ostream& out, const Result& r) {
  for (const RowRecord& row : r.rows)
    out << FilterRow(row.row).key << '\t' << row.errors << '\t' << Fixed(row.error_rate, 4) << '\t'
        << Fixed(row.removed_share, 4) << '\n';
}

}  // namespace

constexpr Command kBacktestCommand{
    "backtest",
    "play a settings file's filtered bets on each of the last N draws and print what they cost "
    "and paid (--rows: how often each row removed the drawn number)",
    {},
    kOptions,
    kDatabaseOptions,
    RunBacktestCommand};

namespace {

int RunBacktestCommand(const ParsedOptions& given, CommandContext& ctx) {
  // Every option value is read once into this local struct, and the checks below use only these
  // copies.
  const struct {
    std::string settings, bets, issue, count, multiple, prizes, db;
    bool tsv, rows;
  } o{given.Value("settings"), given.Value("bets"),     given.Value("issue"),
      given.Value("count"),    given.Value("multiple"), given.Value("prizes"),
      given.Value("db"),       given.Has("tsv"),        given.Has("rows")};
  // The three output forms exclude each other, so this pair is refused before anything is read.
  if (o.tsv && o.rows) {
    ctx.err << "kelto backtest: --tsv and --rows cannot be given together\n";
    return kExitUsage;
  }
  // The count has no upper bound other than the range of int.
  const std::optional<int> count = Positive(o.count, std::numeric_limits<int>::max());
  if (!count) {
    ctx.err << "kelto backtest: the count " << text::QuotedInput(o.count)
            << " is not a positive whole number\n";
    return kExitUsage;
  }
  const std::optional<int> multiple = Positive(o.multiple, kMaxMultiple);
  if (!multiple) {
    ctx.err << "kelto backtest: the multiple " << text::QuotedInput(o.multiple)
            << " is not a whole number from 1 to " << kMaxMultiple << '\n';
    return kExitUsage;
  }
  Options options;
  options.count = *count;
  options.multiple = *multiple;
  // options.prizes is replaced only when --prizes is given; otherwise it keeps whatever Options
  // holds.
  if (!o.prizes.empty() && !ParsePrizes(o.prizes, options.prizes)) {
    ctx.err << "kelto backtest: the prizes " << text::QuotedInput(o.prizes)
            << " are not three whole numbers D,G3,G6 (each 0 to " << kMaxPrize << ")\n";
    return kExitUsage;
  }
  std::optional<std::int64_t> issue;
  if (!o.issue.empty()) {
    issue = text::ParseDecimal<std::int64_t>(o.issue);
    // Both tests must pass: ParseDecimal must succeed, and the text may hold digits only.
    if (!issue || o.issue.find_first_not_of("0123456789") != std::string::npos) {
      ctx.err << "kelto backtest: unknown issue " << text::QuotedInput(o.issue) << '\n';
      return kExitUsage;
    }
  }

  // Filled by SetupFromSettings when it returns nullopt.
  std::string error;
  const std::optional<std::vector<std::string>> read =
      ReadSettingsFile("backtest", o.settings, ctx.err);
  if (!read) return kExitUsage;
  const std::vector<std::string>& settings = *read;
  std::optional<std::vector<std::string>> scheme;
  if (!o.bets.empty()) {
    scheme = ReadBetsFile("backtest", o.bets, ctx.err);
    if (!scheme) return kExitUsage;
  }
  // A null scheme pointer means the bets are generated from the settings.
  std::optional<Setup> setup = SetupFromSettings(settings, scheme ? &*scheme : nullptr, error);
  if (!setup) {
    ctx.err << "kelto backtest: " << error << '\n';
    return kExitUsage;
  }
  {
    // A reversed range would remove every bet on every draw: refused before anything runs.
    StreamPrompter range_prompter(ctx.err);
    if (!CheckRangesInOrder(setup->panel, range_prompter)) return kExitUsage;
  }

  // --db is used directly when given; otherwise DataBasePath() supplies the file.
  const std::filesystem::path db = o.db.empty() ? DataBasePath() : std::filesystem::path(o.db);
  std::error_code ec;
  // The error_code overload does not throw, and a directory or a missing path are both refused
  // here.
  if (!std::filesystem::is_regular_file(db, ec)) {
    ctx.err << "kelto backtest: no draw database at " << text::QuotedInput(db.string()) << '\n';
    return kExitUsage;
  }
  // Every issue the database holds: the played draws and the history of each are views of it.
  RunHistory history = ReadRunHistory(db, std::numeric_limits<std::int64_t>::max());
  if (!history.draws) {
    ctx.err << "kelto backtest: " << history.error << '\n';
    return kExitUsage;
  }
  const DrawHistory& drawn = *history.draws;
  // The open issue (the one after the newest draw) by default; otherwise an issue the database
  // knows, drawn or not.
  std::int64_t newest = 0;
  for (const DrawRecord& d : drawn.all()) {
    if (d.result.size() == 3) {
      newest = d.issue;
      break;
    }
  }
  // The open issue, newest + 1, is taken without a lookup; any other issue must appear in the
  // database. For example, with newest 500, 501 passes, and 480 passes only if a record has it.
  if (issue && *issue != newest + 1) {
    bool known = false;
    for (const DrawRecord& d : drawn.all()) known = known || d.issue == *issue;
    if (!known) {
      ctx.err << "kelto backtest: unknown issue " << text::QuotedInput(o.issue) << '\n';
      return kExitUsage;
    }
  }
  const std::int64_t before = issue.value_or(newest + 1);

  const Result result = kelto::backtest::RunBacktest(*setup, drawn, before, options);
  // A run with fewer draws than asked still goes ahead; only a note on err tells of the shortfall.
  if (result.available < result.asked)
    ctx.err << "kelto backtest: only " << result.available << " draws before issue " << before
            << "; backtesting those\n";
  if (!result.notice.empty()) ctx.err << "kelto backtest: " << result.notice << '\n';
  if (o.tsv)
    PrintTsv(ctx.out, result);
  else if (o.rows)
    PrintRows(ctx.out, result);
  else
    PrintReadable(ctx.out, result);
  return kExitOk;
}

}  // namespace
}  // namespace kelto::cli
