#include <filesystem>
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
#include "workbench/filterrun/filter_run.h"
#include "workbench/schemes/scheme_file.h"
#include "workbench/selection/filter_panel.h"
#include "workbench/selection/number_selection.h"
#include "workbench/settings/settings_format.h"
#include "workbench/update/run_history.h"

// `kelto filter`: the workbench's filter run without its window. The settings file is applied to a
// fresh setup by the same loader the window uses, and the bets go through the same run, so the
// command line and the workbench agree on the survivors by construction.
// --explain: stdout carries each removed bet and why, one a line ("bet<TAB>row:what|row:what",
// UTF-8, see FormatVerdictReasons); the survivors then go only to --out.
namespace kelto::cli {
namespace {

constexpr Option kOptions[] = {
    {"settings", "FILE.ksx", "the settings file: selections, filters and tolerances",
     Option::Need::kRequired},
    {"bets", "SCHEME.txt", "filter the bets of this scheme file instead of the generated ones"},
    {"issue", "ISSUE", "the issue bet on (default: the settings file's 投注期号)"},
    {"explain", "", "print each removed bet and why; the survivors then go only to --out"},
};

int RunFilterCommand(const ParsedOptions& options, CommandContext& ctx);

}  // namespace

constexpr Command kFilterCommand{
    "filter",
    "run the workbench's filter on a settings file and print the surviving bets (--explain: the "
    "removed bets and why)",
    {},
    kOptions,
    kDatabaseOptions | kOutputOptions,
    RunFilterCommand};

namespace {

int RunFilterCommand(const ParsedOptions& options, CommandContext& ctx) {
  const struct {
    std::string settings, bets, issue, db, out;
    bool explain;
  } o{options.Value("settings"), options.Value("bets"), options.Value("issue"),
      options.Value("db"),       options.Value("out"),  options.Has("explain")};
  std::string error;
  const std::optional<std::vector<std::string>> read =
      ReadSettingsFile("filter", o.settings, ctx.err);
  if (!read) return kExitUsage;
  const std::vector<std::string>& settings = *read;
  std::string issue = o.issue;
  if (issue.empty())
    issue = std::string(text::Trim(FindSettingsValue(settings, "投注期号").value_or("")));
  const std::optional<std::int64_t> issue_number = text::ParseDecimal(issue);
  if (!issue_number) {
    ctx.err << "kelto filter: no issue to bet on (give --issue or a settings file with 投注期号)\n";
    return kExitUsage;
  }

  // The window's state, as the settings file leaves it: the issue stands in for the issue list.
  NumberSelection selection;
  FilterPanel panel;
  selection.SetIssueList({issue});
  ApplySettingsLines(settings, selection, panel);
  {
    // A reversed range would remove every bet: refused before anything runs.
    StreamPrompter range_prompter(ctx.err);
    if (!CheckRangesInOrder(panel, range_prompter)) return kExitUsage;
  }

  const std::filesystem::path db = o.db.empty() ? DataBasePath() : std::filesystem::path(o.db);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(db, ec)) {
    ctx.err << "kelto filter: no draw database at " << text::QuotedInput(db.string()) << '\n';
    return kExitUsage;
  }
  RunHistory history = ReadRunHistory(db, *issue_number);
  if (!history.draws) {
    ctx.err << "kelto filter: " << history.error << '\n';
    return kExitUsage;
  }

  StreamPrompter prompter(ctx.err);
  if (!o.bets.empty()) {
    std::optional<std::vector<std::string>> bets = ReadBetsFile("filter", o.bets, ctx.err);
    if (!bets) return kExitUsage;
    selection.SetBets(std::move(*bets));
  } else if (!selection.Generate(prompter)) {
    return kExitFailure;  // generation told why on stderr
  }

  RemovalListener explain;
  if (o.explain) {
    explain = [&](std::string_view bet, const BetVerdict& verdict) {
      ctx.out << bet << '\t' << FormatVerdictReasons(verdict, panel) << '\n';
    };
  }
  kelto::RunFilter(selection, panel, *history.draws, prompter, {}, explain);

  if (!o.out.empty()) {
    if (!text::WriteTextFile(o.out, selection.bets(), &error)) {
      ctx.err << "kelto filter: cannot write " << FileError(o.out, error) << '\n';
      return kExitFailure;
    }
    return kExitOk;
  }
  if (!o.explain)
    for (const std::string& bet : selection.bets()) ctx.out << bet << '\n';
  return kExitOk;
}

}  // namespace
}  // namespace kelto::cli
