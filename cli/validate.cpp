/*
 * RunValidate parses the issue and count, checks the settings file, keeps only its filter section
 * and reads every drawn result. It then runs a ValidationPlan over the count draws before the
 * issue. With --stats only the statistics are printed as tab-separated text; with --out the report
 * file is written; otherwise the report streams to stdout through TerminalSink. In every
 * successful case any notice and a one-line summary of counts go to stderr, keeping stdout for the
 * result.
 */
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/settings_file.h"
#include "cli/terminal_text.h"
#include "common/text.h"
#include "database/database_path.h"
#include "database/draw_history_reader.h"
#include "validation/core/filter_section.h"
#include "validation/core/report_file.h"
#include "validation/core/validation_run.h"

// `kelto validate`: the history validation without its window. The same run and the same report
// writer as the sBackCheck module, so both give the same bytes for the same setup and history.
namespace kelto::cli {
namespace {

using namespace kelto::validation;

// PrintStatistics indexes this array by row, so its order and length must match StatisticsBlock's
// kRows rows.
constexpr const char* kRowLabels[] = {"错误一个条件:", "错误二个条件:", "错误三个条件:",
                                      "错误四个条件:", "错误四个以上:", "所有条件全对:"};

// Writes a header and one line per row: the occurrences, their percentage of the draws judged, and
// the current and largest omission. Then it writes one line per error range with its bounds as
// "low-high".
void PrintStatistics(std::ostream& out, const ValidationSummary& s) {
  out << "错误条件个数\t出现次数\t概率\t当前遗漏\t最大遗漏\n";
  for (int r = 0; r < StatisticsBlock::kRows; ++r) {
    const EventTrack& t = s.statistics.row(r);
    out << kRowLabels[r] << '\t' << t.occurrences << '\t' << Percentage(t.occurrences, s.draw_count)
        << "%\t" << t.current << '\t' << t.largest << '\n';
  }
  out << "\n错误范围\t出现次数\t最大遗漏\n";
  for (int r = 0; r < StatisticsBlock::kRanges; ++r) {
    const EventTrack& t = s.statistics.range(r);
    out << StatisticsBlock::kRangeBounds[r].first << '-' << StatisticsBlock::kRangeBounds[r].second
        << '\t' << t.occurrences << '\t' << t.largest << '\n';
  }
}

// Written to stderr so that the report or statistics on stdout stay unmixed.
void PrintSummary(std::ostream& err, const ValidationSummary& s) {
  const StatisticsBlock& b = s.statistics;
  err << "draws " << s.draw_count << ", all right "
      << b.row(StatisticsBlock::kAllRightRow).occurrences << ", one wrong " << b.row(0).occurrences
      << ", two wrong " << b.row(1).occurrences << ", three wrong " << b.row(2).occurrences
      << ", four wrong " << b.row(3).occurrences << ", more than four " << b.row(4).occurrences
      << '\n';
}

// The report for the terminal: UTF-8 with LF like all the tool's output, its page saying so in
// place of the file's gb2312. The head, with that meta tag, comes in the first piece written.
class TerminalSink : public ReportSink {
 public:
  // TerminalText keeps bytes that end in a split character or a CR, and flushes them when the sink
  // is destroyed.
  explicit TerminalSink(std::ostream& out) : text_(out) {}
  void Write(std::string_view gbk) override {
    constexpr std::string_view kFileCharset = "charset=gb2312";
    // Once the charset has been replaced, later pieces are not searched and pass straight through.
    const std::size_t at = charset_told_ ? std::string_view::npos : gbk.find(kFileCharset);
    // The charset is searched within each piece on its own; the report's head, which holds it,
    // comes in the first piece written.
    if (at == std::string_view::npos) return text_.Write(gbk);
    charset_told_ = true;
    text_.Write(gbk.substr(0, at));
    text_.Write("charset=utf-8");
    text_.Write(gbk.substr(at + kFileCharset.size()));
  }

 private:
  TerminalText text_;
  bool charset_told_ = false;
};

constexpr Option kOptions[] = {
    {"settings", "FILE.ksx", "the settings file whose filters are judged", Option::Need::kRequired},
    {"issue", "ISSUE", "judge the draws before ISSUE", Option::Need::kRequired},
    {"count", "N", "how many draws before the issue", Option::Need::kOptional, "60"},
    {"stats", "", "print only the statistics, as tab-separated text"},
};

int RunValidate(const ParsedOptions& options, CommandContext& ctx);

}  // namespace

constexpr Command kValidateCommand{
    "validate",
    "judge a settings file's filters on the last N draws before an issue and write the report "
    "(--stats: only the statistics, as text)",
    {},
    kOptions,
    kDatabaseOptions | kOutputOptions,
    RunValidate};

namespace {

int RunValidate(const ParsedOptions& options, CommandContext& ctx) {
  const struct {
    std::string settings, issue, count, db, out;
    bool stats;
  } o{options.Value("settings"), options.Value("issue"), options.Value("count"),
      options.Value("db"),       options.Value("out"),   options.Has("stats")};
  // Count 0 is accepted; a negative count, or text that does not parse, gives exit 2 before any
  // file is read.
  const std::optional<std::int64_t> issue = text::ParseDecimal<std::int64_t>(o.issue);
  const std::optional<int> count = text::ParseDecimal<int>(o.count);
  if (!issue || !count || *count < 0) {
    ctx.err << "kelto validate: the issue and the count must be whole numbers (count 0 or more)\n";
    return 2;
  }
  const std::optional<std::vector<std::string>> settings =
      ReadSettingsFile("validate", o.settings, ctx.err);
  if (!settings) return 2;
  // Only the lines of the filter section go into the plan.
  const std::vector<std::string> lines = FilterSectionLines(*settings);
  // An empty --db means the current database, the one Parse set from --game.
  const std::filesystem::path db = o.db.empty() ? DataBasePath() : std::filesystem::path(o.db);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(db, ec)) {
    ctx.err << "kelto validate: no draw database at " << db.string() << '\n';
    return 2;
  }
  const std::optional<DrawHistory> drawn = DrawHistoryReader(db).AllDrawn();
  if (!drawn) {
    ctx.err << "kelto validate: cannot read the draw database " << db.string() << '\n';
    return 2;
  }

  ValidationPlan plan(lines);
  ValidationSummary summary;
  if (o.stats) {
    // No sink is given, so only the summary is computed and no report is written.
    summary = RunValidation(plan, *drawn, *issue, *count, nullptr);
    PrintStatistics(ctx.out, summary);
  } else if (!o.out.empty()) {
    // A failed report write is exit 1, not 2, because the input was accepted and only the output
    // failed.
    ReportOutcome written = WriteReportFile(o.out, plan, *drawn, *issue, *count);
    if (!written.written) {
      ctx.err << "kelto validate: " << written.error << '\n';
      return 1;
    }
    summary = written.summary;
  } else {
    // The sink lives only inside this block, so its held bytes reach stdout before the summary
    // lines go to stderr.
    TerminalSink sink(ctx.out);
    summary = WriteReport(sink, plan, *drawn, *issue, *count);
  }
  if (!summary.notice.empty()) ctx.err << summary.notice << '\n';
  PrintSummary(ctx.err, summary);
  return 0;
}

}  // namespace
}  // namespace kelto::cli
