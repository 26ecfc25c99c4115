// The history validation of the heavy setup over the last 1000 real draws, beside the filter run of
// 1000 bets with the same setup, and the report of that validation built and written.
// Run: build/bench/validation_bench --benchmark_min_time=1
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bench/bench_history.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "validation/core/filter_section.h"
#include "validation/core/report_file.h"
#include "validation/core/validation_run.h"
#include "workbench/filterrun/filter_run.h"
#include "workbench/selection/bet_forms.h"
#include "workbench/selection/digit_pick.h"
#include "workbench/settings/settings_format.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;
using namespace kelto::validation;

constexpr int kDraws = 1000;

const DrawHistory& History() { return bench::BenchHistory(); }

std::int64_t NextIssue() { return History()[0].issue + 1; }

const std::vector<std::string>& SettingsLines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> l;
    text::ReadTextFile(fs::path(KELTO_BENCH_DATA_DIR) / "heavy_setup.ksx", l);
    return l;
  }();
  return lines;
}

// The filter run's side, as filter_run_bench sets it up: every row on and marked, the total range
// wide enough that every bet meets every row.
struct FilterSide {
  FilterSide() {
    selection.SetIssueList({std::to_string(NextIssue())});
    ApplySettingsLines(SettingsLines(), selection, panel);
    std::string marks = "设置容错=";
    for (int i = 0; i < kRowCount; ++i) marks += std::string(FilterRow(i).key) + "|";
    ApplySettingsLines({"", "总容错=Y", "Min=0", "Max=30", marks}, selection, panel);
  }
  std::size_t Run() {
    return FilterBets(bets, panel, selection.issue(), History(), prompter).size();
  }
  NumberSelection selection;
  FilterPanel panel;
  ScriptedPrompter prompter;
  const std::vector<std::string> bets =
      GenerateBets(kAllDigits, kAllDigits, kAllDigits, kDirectBet);
};

ValidationSummary Validate() {
  ValidationPlan plan(FilterSectionLines(SettingsLines()));
  return RunValidation(plan, History(), NextIssue(), kDraws, nullptr);
}

void BM_FilterRun1000Bets(benchmark::State& state) {
  FilterSide filter;
  for (auto _ : state) benchmark::DoNotOptimize(filter.Run());
}
BENCHMARK(BM_FilterRun1000Bets)->Unit(benchmark::kMillisecond)->UseRealTime();

// Verdicts and statistics, no report.
void BM_Validate1000Draws(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Validate().statistics.row(5).occurrences);
}
BENCHMARK(BM_Validate1000Draws)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both in the same iteration, so the ratio compares runs under the same machine load.
void BM_ValidationToFilterRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  FilterSide filter;
  double filter_s = 0, validate_s = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(filter.Run());
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(Validate().validated);
    const auto t2 = Clock::now();
    filter_s += std::chrono::duration<double>(t1 - t0).count();
    validate_s += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["filter_ms"] = 1000 * filter_s / n;
  state.counters["validate_ms"] = 1000 * validate_s / n;
  state.counters["ratio"] = validate_s / filter_s;
}
BENCHMARK(BM_ValidationToFilterRatio)->Unit(benchmark::kMillisecond)->UseRealTime();

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class CountingSink : public ReportSink {
 public:
  void Write(std::string_view bytes) override { size_ += bytes.size(); }
  std::uint64_t size_ = 0;
};

// The whole run with its report built, the bytes dropped: the writer's own speed.
void BM_Report1000DrawsBuilt(benchmark::State& state) {
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    CountingSink sink;
    ValidationPlan plan(FilterSectionLines(SettingsLines()));
    WriteReport(sink, plan, History(), NextIssue(), kDraws);
    bytes += sink.size_;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  state.counters["report_MB"] = static_cast<double>(bytes) / state.iterations() / 1e6;
}
BENCHMARK(BM_Report1000DrawsBuilt)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same report written to a file as the window writes it; the growth of the peak resident size
// over the run shows that the page is streamed, not held.
void BM_Report1000DrawsWritten(benchmark::State& state) {
  const fs::path file = fs::temp_directory_path() / "kelto_validation_bench.html";
  Validate();  // the history and the setup loaded before the peak is taken
  const long rss_before = PeakRssKb();
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    ValidationPlan plan(FilterSectionLines(SettingsLines()));
    const ReportOutcome outcome = WriteReportFile(file, plan, History(), NextIssue(), kDraws);
    if (!outcome.written) state.SkipWithError(outcome.error.c_str());
    bytes += outcome.index.size;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  state.counters["peak_rss_growth_MB"] = static_cast<double>(PeakRssKb() - rss_before) / 1024;
  std::error_code ec;
  fs::remove(file, ec);
}
BENCHMARK(BM_Report1000DrawsWritten)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kelto
