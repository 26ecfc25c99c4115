// The backtest of the heavy setup (bench/data/heavy_setup.ksx, every number played) over the
// thousand newest draws of the real history, in-process: the path the 收益回测 window and
// `kelto backtest` run. The single filter run it shares its engine with is filter_run_bench.
// Run: build/bench/backtest_bench --benchmark_min_time=1
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_history.h"
#include "common/text_file.h"
#include "validation/backtest/backtest_run.h"

namespace kelto {
namespace {

void BM_BacktestHeavySetup(benchmark::State& state) {
  const DrawHistory& history = bench::BenchHistory();
  std::vector<std::string> lines;
  if (!text::ReadTextFile(std::filesystem::path(KELTO_BENCH_DATA_DIR) / "heavy_setup.ksx", lines)) {
    state.SkipWithError("bench/data/heavy_setup.ksx is missing");
    return;
  }
  std::string error;
  const std::optional<backtest::Setup> setup = backtest::SetupFromSettings(lines, nullptr, error);
  if (!setup) {
    state.SkipWithError(error.c_str());
    return;
  }
  backtest::Options options;
  options.count = static_cast<int>(state.range(0));
  backtest::Result result;
  for (auto _ : state) {
    result = backtest::RunBacktest(*setup, history, history[0].issue + 1, options);
    benchmark::DoNotOptimize(result.summary.net);
  }
  state.counters["draws"] = static_cast<double>(result.draws.size());
  state.counters["paying"] = static_cast<double>(result.summary.paying_draws);
  state.counters["bets"] = static_cast<double>(setup->bets.size());
}
BENCHMARK(BM_BacktestHeavySetup)->Arg(1000)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelto
