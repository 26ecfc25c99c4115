// The statistics model over the shipped history: every table and chart series in one walk.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/characteristics.h"
#include "statistics/bet_comparison.h"
#include "statistics/draw_statistics.h"

namespace {

using kelto::DrawRecord;

// The draws of the shared CSV, newest first; with `stored`, their characteristics filled as the
// data update stores them, else left for the model to compute.
kelto::DrawHistory LoadHistory(bool stored) {
  std::vector<DrawRecord> draws;
  std::ifstream in(KELTO_SHARED_DATA_DIR "/pl3_history.csv");
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::stringstream fields(line);
    std::string issue, result;
    std::getline(fields, issue, ',');
    std::getline(fields, result, ',');
    if (issue.empty()) continue;
    DrawRecord& d = draws.emplace_back();
    d.issue = std::stoll(issue);
    d.result = result;
  }
  std::vector<DrawRecord> newest_first(draws.rbegin(), draws.rend());
  if (stored) {
    std::span<const DrawRecord> all(newest_first);
    for (std::size_t i = 0; i < newest_first.size(); ++i) {
      auto earlier = all.subspan(i + 1);
      DrawRecord& d = newest_first[i];
      d.cwh = kelto::GetCWHCharacterFromRows(earlier, d.result);
      d.rsm = kelto::GetRSMCharacterFromRows(earlier, d.result);
      d.nap = kelto::GetNAPCharacterFromRows(earlier, d.result);
      d.ael = kelto::GetAELCharacterFromRows(earlier, d.result);
    }
  }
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
  if (history.size() < 1000) state.SkipWithError("no shared history");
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
