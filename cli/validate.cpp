#include <charconv>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/settings_file.h"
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

constexpr const char* kUsage =
    "usage: kelto validate --settings FILE.ksx --issue ISSUE [--count N] [--db PATH] "
    "[--out FILE.html] [--stats]\n";

struct Options {
  std::string settings, issue, count = "60", db, out;
  bool stats = false;
};

bool ParseOptions(const std::vector<std::string>& args, Options& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--stats") {
      o.stats = true;
      continue;
    }
    std::string* target = a == "--settings" ? &o.settings
                          : a == "--issue"  ? &o.issue
                          : a == "--count"  ? &o.count
                          : a == "--db"     ? &o.db
                          : a == "--out"    ? &o.out
                                            : nullptr;
    if (!target || i + 1 >= args.size()) return false;
    *target = args[++i];
  }
  return !o.settings.empty() && !o.issue.empty();
}

template <typename Int>
std::optional<Int> Decimal(std::string_view text) {
  Int n = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return n;
}

constexpr const char* kRowLabels[] = {"错误一个条件:", "错误二个条件:", "错误三个条件:",
                                      "错误四个条件:", "错误四个以上:", "所有条件全对:"};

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

void PrintSummary(std::ostream& err, const ValidationSummary& s) {
  const StatisticsBlock& b = s.statistics;
  err << "draws " << s.draw_count << ", all right "
      << b.row(StatisticsBlock::kAllRightRow).occurrences << ", one wrong " << b.row(0).occurrences
      << ", two wrong " << b.row(1).occurrences << ", three wrong " << b.row(2).occurrences
      << ", four wrong " << b.row(3).occurrences << ", more than four " << b.row(4).occurrences
      << '\n';
}

class StreamSink : public ReportSink {
 public:
  explicit StreamSink(std::ostream& out) : out_(out) {}
  void Write(std::string_view bytes) override { out_.write(bytes.data(), bytes.size()); }

 private:
  std::ostream& out_;
};

}  // namespace

int RunValidate(CommandContext& ctx) {
  Options o;
  if (!ParseOptions(ctx.args, o)) {
    ctx.err << kUsage;
    return 2;
  }
  const std::optional<std::int64_t> issue = Decimal<std::int64_t>(o.issue);
  const std::optional<int> count = Decimal<int>(o.count);
  if (!issue || !count || *count < 0) {
    ctx.err << "kelto validate: the issue and the count must be whole numbers (count 0 or more)\n";
    return 2;
  }
  const std::optional<std::vector<std::string>> settings =
      ReadSettingsFile("validate", o.settings, ctx.err);
  if (!settings) return 2;
  const std::vector<std::string> lines = FilterSectionLines(*settings);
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
    summary = RunValidation(plan, *drawn, *issue, *count, nullptr);
    PrintStatistics(ctx.out, summary);
  } else if (!o.out.empty()) {
    ReportOutcome written = WriteReportFile(o.out, plan, *drawn, *issue, *count);
    if (!written.written) {
      ctx.err << "kelto validate: " << written.error << '\n';
      return 1;
    }
    summary = written.summary;
  } else {
    StreamSink sink(ctx.out);
    summary = WriteReport(sink, plan, *drawn, *issue, *count);
  }
  if (!summary.notice.empty()) ctx.err << summary.notice << '\n';
  PrintSummary(ctx.err, summary);
  return 0;
}

}  // namespace kelto::cli
