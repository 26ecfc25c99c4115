// The editors' preview: one row's example line judged over all 1000 numbers, as the preview does on
// every change of the condition list. Run e.g.
//   build/bench/editor_preview_bench --benchmark_min_time=0.2
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editors/preview/bet_preview.h"
#include "editors/rows/row_builder.h"
#include "engine/indicators.h"

namespace {

// Two thousand draws with results from a fixed generator, newest first.
kelto::DrawHistory SyntheticHistory() {
  std::vector<kelto::DrawRecord> draws;
  unsigned state = 12345;
  for (std::int64_t issue = 2024000; issue > 2022000; --issue) {
    state = state * 1103515245u + 12345u;
    std::string result = std::to_string((state >> 8) % 1000);
    result.insert(0, 3 - result.size(), '0');
    draws.push_back({issue, result, "", "", "", ""});
  }
  return kelto::DrawHistory(std::move(draws));
}

void BM_PreviewOfRow(benchmark::State& state) {
  const kelto::editors::RowBuilder& builder =
      kelto::editors::RowBuilders()[static_cast<std::size_t>(state.range(0))];
  const kelto::editors::BetPreview preview(kelto::AllNumbers(), 2024001, SyntheticHistory());
  state.SetLabel(builder.row_key + " " + builder.example);
  std::size_t kept = 0;
  for (auto _ : state) {
    kept = preview.Kept(builder.example, kelto::editors::BuilderTest(builder));
    benchmark::DoNotOptimize(kept);
  }
  state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_PreviewOfRow)->DenseRange(0, 15)->Unit(benchmark::kMicrosecond);

}  // namespace
