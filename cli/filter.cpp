#include <charconv>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "common/prompter.h"
#include "common/text.h"
#include "common/text_file.h"
#include "database/database_path.h"
#include "database/draw_history_reader.h"
#include "workbench/filterrun/filter_run.h"
#include "workbench/selection/filter_panel.h"
#include "workbench/selection/number_selection.h"
#include "workbench/settings/settings_format.h"

// `kelto filter`: the workbench's filter run without its window. The settings file is applied to a
// fresh setup by the same loader the window uses, and the bets go through the same run, so the
// command line and the workbench agree on the survivors by construction.
namespace kelto::cli {
namespace {

// --explain: stdout carries each removed bet and why, one a line ("bet<TAB>row:what|row:what",
// UTF-8, see FormatVerdictReasons); the survivors then go only to --out.
constexpr const char* kUsage =
    "usage: kelto filter --settings FILE.ksx [--bets SCHEME.txt] [--issue ISSUE] [--db PATH] "
    "[--out FILE] [--explain]\n";

struct Options {
  std::string settings, bets, issue, db, out;
  bool explain = false;
};

bool ParseOptions(const std::vector<std::string>& args, Options& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--explain") {
      o.explain = true;
      continue;
    }
    std::string* target = a == "--settings" ? &o.settings
                          : a == "--bets"   ? &o.bets
                          : a == "--issue"  ? &o.issue
                          : a == "--db"     ? &o.db
                          : a == "--out"    ? &o.out
                                            : nullptr;
    if (!target || i + 1 >= args.size()) return false;
    *target = args[++i];
  }
  return !o.settings.empty();
}

std::optional<std::int64_t> IssueNumber(std::string_view issue) {
  std::int64_t n = 0;
  auto [ptr, ec] = std::from_chars(issue.data(), issue.data() + issue.size(), n);
  if (issue.empty() || ec != std::errc() || ptr != issue.data() + issue.size()) return std::nullopt;
  return n;
}

}  // namespace

int RunFilter(CommandContext& ctx) {
  Options o;
  if (!ParseOptions(ctx.args, o)) {
    ctx.err << kUsage;
    return 2;
  }
  std::string error;
  std::vector<std::string> settings;
  if (!text::ReadTextFile(o.settings, settings, &error)) {
    ctx.err << "kelto filter: cannot read settings file " << error << '\n';
    return 2;
  }
  std::string issue = o.issue;
  if (issue.empty())
    issue = std::string(text::Trim(FindSettingsValue(settings, "投注期号").value_or("")));
  const std::optional<std::int64_t> issue_number = IssueNumber(issue);
  if (!issue_number) {
    ctx.err << "kelto filter: no issue to bet on (give --issue or a settings file with 投注期号)\n";
    return 2;
  }
  const std::filesystem::path db = o.db.empty() ? DataBasePath() : std::filesystem::path(o.db);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(db, ec)) {
    ctx.err << "kelto filter: no draw database at " << db.string() << '\n';
    return 2;
  }
  std::optional<DrawHistory> history = DrawHistoryReader(db).AllBefore(*issue_number);
  if (!history) {
    ctx.err << "kelto filter: cannot read the draw database " << db.string() << '\n';
    return 2;
  }

  // The window's state, as the settings file leaves it: the issue stands in for the issue list.
  NumberSelection selection;
  FilterPanel panel;
  selection.SetIssueList({issue});
  ApplySettingsLines(settings, selection, panel);

  StreamPrompter prompter(ctx.err);
  if (!o.bets.empty()) {
    std::vector<std::string> lines;
    if (!text::ReadTextFile(o.bets, lines, &error)) {
      ctx.err << "kelto filter: cannot read bets file " << error << '\n';
      return 2;
    }
    std::vector<std::string> bets;
    for (std::string& line : lines) {
      if (!text::Trim(line).empty()) bets.push_back(std::move(line));
    }
    selection.SetBets(std::move(bets));
  } else if (!selection.Generate(prompter)) {
    return 1;  // generation told why on stderr
  }

  RemovalListener explain;
  if (o.explain) {
    explain = [&](std::string_view bet, const BetVerdict& verdict) {
      ctx.out << bet << '\t' << FormatVerdictReasons(verdict, panel) << '\n';
    };
  }
  kelto::RunFilter(selection, panel, *history, prompter, {}, explain);

  if (!o.out.empty()) {
    if (!text::WriteTextFile(o.out, selection.bets(), &error)) {
      ctx.err << "kelto filter: cannot write " << error << '\n';
      return 1;
    }
    return 0;
  }
  if (!o.explain) ctx.out << text::EncodeTextLines(selection.bets());
  return 0;
}

}  // namespace kelto::cli
