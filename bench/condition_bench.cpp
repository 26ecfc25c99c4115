// The filter engine's judgement under a heavy setup: 1000 bets against every condition row of
// bench/data/heavy_setup.ksx, over the real draw history. Run e.g.
//   build/bench/condition_bench --benchmark_min_time=0.5
// Besides the time, the heavy run reports allocs_per_bet_line: heap allocations made while the bets
// are judged in steady state (after the compile step and the first bet), divided by bets × lines. A
// counting operator new below sees every allocation of the process.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_history.h"
#include "common/text.h"
#include "engine/characteristics.h"
#include "engine/indicators.h"
#include "engine/run_context.h"
#include "engine/statistic_expansion.h"
#include "workbench/selection/row_registry.h"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using kelto::DrawRecord;

const kelto::DrawHistory& History() { return kelto::bench::BenchHistory(); }

struct Row {
  kelto::LineTest test;
  std::string text;  // lines joined with CR LF, as the panel shows them
};

// The condition rows of the settings file's filter section: key "=" lines joined with ";".
std::vector<Row> HeavySetup() {
  std::ifstream in(KELTO_BENCH_DATA_DIR "/heavy_setup.ksx", std::ios::binary);
  std::stringstream gbk;
  gbk << in.rdbuf();
  std::stringstream lines(kelto::text::GbkToUtf8(gbk.str()));
  std::vector<Row> rows;
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const int row = kelto::FindFilterRow(line.substr(0, eq));
    if (row < 0 || !kelto::FilterRow(row).line_test) continue;
    const kelto::LineTest test = *kelto::FilterRow(row).line_test;
    std::string text = line.substr(eq + 1);
    for (std::size_t p; (p = text.find(';')) != std::string::npos;) text.replace(p, 1, "\r\n");
    rows.push_back({test, text});
  }
  return rows;
}

std::int64_t NextIssue() { return History()[0].issue + 1; }

// One filter run: the context, every row compiled (the super filter expanded), then every bet
// judged by every row (no bet is dropped early, so every row does its full work).
void BM_HeavySetupThousandBets(benchmark::State& state) {
  const std::vector<Row> setup = HeavySetup();
  const std::vector<std::string> bets = kelto::AllNumbers();
  long long allocations = 0;
  long long judged_lines = 0;
  int survivors = 0;
  for (auto _ : state) {
    kelto::RunContext context(History(), NextIssue());
    std::vector<kelto::CompiledConditionText> rows;
    std::size_t lines = 0;
    for (const Row& row : setup) {
      rows.push_back(context.Compile(row.text, row.test));
      lines += rows.back().lines().size();
    }
    survivors = 0;
    long long before = 0;
    for (std::size_t b = 0; b < bets.size(); ++b) {
      // The first bet lets each row note what it learns once per run; the bets after it are the
      // steady state whose allocations are counted.
      if (b == 1) before = g_allocations.load();
      bool kept = true;
      for (const kelto::CompiledConditionText& row : rows) kept &= row.Test(bets[b], context).holds;
      survivors += kept;
    }
    allocations += g_allocations.load() - before;
    judged_lines += static_cast<long long>(lines * (bets.size() - 1));
  }
  state.counters["survivors"] = survivors;
  state.counters["allocs_per_bet_line"] =
      judged_lines ? static_cast<double>(allocations) / static_cast<double>(judged_lines) : 0;
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(bets.size()));
}
BENCHMARK(BM_HeavySetupThousandBets)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Expands `lines` against the whole history before the issue, once per iteration.
void ExpandAgainstHistory(benchmark::State& state, const std::vector<std::string>& lines) {
  auto earlier = History().Before(NextIssue());
  std::size_t expanded = 0;
  for (auto _ : state) {
    auto result = kelto::ExpandStatisticLines(lines, earlier);
    expanded = result.size();
    benchmark::DoNotOptimize(result);
  }
  state.counters["expanded_lines"] = static_cast<double>(expanded);
}

// The super filter's statistical lines expanded against the whole history before the issue.
void BM_ExpandStatisticLines(benchmark::State& state) {
  std::vector<std::string> lines;
  for (const Row& row : HeavySetup())
    if (row.test == kelto::LineTest::kSuperRelation) lines = kelto::SplitConditionText(row.text);
  ExpandAgainstHistory(state, lines);
}
BENCHMARK(BM_ExpandStatisticLines)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A wide statistic beyond the heavy setup: 28 × 4 premises, each walking the whole history.
void BM_ExpandWideStatistic(benchmark::State& state) {
  ExpandAgainstHistory(state, {"I|C|和值=所有,F|大小比=所有T|K:8000Q数字:12%-100%"});
}
BENCHMARK(BM_ExpandWideStatistic)->Unit(benchmark::kMillisecond);

// History lines alone: the digest is built once per run, after which each bet is a lookup.
void BM_HistoryRowThousandBets(benchmark::State& state) {
  const std::vector<std::string> bets = kelto::AllNumbers();
  std::string text;
  for (const Row& row : HeavySetup())
    if (row.test == kelto::LineTest::kHistory) text = row.text;
  for (auto _ : state) {
    kelto::RunContext context(History(), NextIssue());
    auto row = context.Compile(text, kelto::LineTest::kHistory);
    int kept = 0;
    for (const std::string& bet : bets) kept += row.Test(bet, context).holds;
    benchmark::DoNotOptimize(kept);
  }
}
BENCHMARK(BM_HistoryRowThousandBets)->Unit(benchmark::kMillisecond);

}  // namespace
