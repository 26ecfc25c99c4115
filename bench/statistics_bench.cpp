// The statistics model over the shipped history: every table and chart series in one walk.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_history.h"
#include "statistics/bet_comparison.h"
#include "statistics/draw_statistics.h"

namespace {

using kelto::DrawRecord;

// The bench draws, newest first; with `stored`, their characteristics filled as the data update
// stores them, else left for the model to compute.
kelto::DrawHistory LoadHistory(bool stored) {
  std::vector<DrawRecord> newest_first = kelto::bench::BenchRecords();
  if (stored) kelto::bench::StoreCharacteristics(newest_first);
  return kelto::DrawHistory(std::move(newest_first));
}

const kelto::DrawHistory& History(bool stored) {
  static const kelto::DrawHistory with = LoadHistory(true);
  static const kelto::DrawHistory without = LoadHistory(false);
  return stored ? with : without;
}

// Arguments: the window (0 = every draw), and 1 when the characteristics are stored.
void BM_ComputeStatistics(benchmark::State& state) {
  const kelto::DrawHistory& history = History(state.range(1) != 0);
  if (history.size() < 1000) state.SkipWithError("the draw history in data/ is too short");
  for (auto _ : state) {
    auto stats = kelto::stats::DrawStatistics::Compute(history, state.range(0));
    benchmark::DoNotOptimize(stats);
  }
  state.counters["draws"] = static_cast<double>(history.size());
}
BENCHMARK(BM_ComputeStatistics)
    ->Args({0, 1})
    ->Args({100, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

// A full bet list (every number) against the whole history.
void BM_CompareAllNumbers(benchmark::State& state) {
  const kelto::DrawHistory& history = History(true);
  const auto stats = kelto::stats::DrawStatistics::Compute(history, 0);
  std::vector<std::string> bets;
  for (int n = 0; n < 1000; ++n) {
    std::string text = std::to_string(n);
    bets.push_back(std::string(3 - text.size(), '0') + text);
  }
  for (auto _ : state) {
    auto comparison = kelto::stats::CompareBets(bets, history, stats);
    benchmark::DoNotOptimize(comparison);
  }
}
BENCHMARK(BM_CompareAllNumbers)->Unit(benchmark::kMillisecond);

}  // namespace
