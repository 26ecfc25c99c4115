/*
 * Times the indicator functions over the list from AllNumbers in three benchmarks: integer
 * indicators, text indicators and number-type questions. Each iteration sums every call's result
 * into an accumulator handed to DoNotOptimize, and items are counted as 1000 per iteration.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/indicators.h"

namespace {

// One pass of every integer indicator over all 1000 numbers.
void BM_IntegerIndicators(benchmark::State& state) {
  // Built once before the timed loop, so making the list is not part of the measured time.
  const auto all = kelto::AllNumbers();
  for (auto _ : state) {
    int acc = 0;
    for (const auto& n : all)
      acc += kelto::OddCount(n) + kelto::BigCount(n) + kelto::DigitSum(n) + kelto::SpanValue(n) +
             kelto::RemainderValue(n) + kelto::AcValue(n) + kelto::CodeDistance(n);
    // Handing over the sum keeps the compiler from dropping the indicator calls whose results
    // would otherwise go unused.
    benchmark::DoNotOptimize(acc);
  }
  // A fixed 1000, not all.size(), so items per second counts the numbers the comment above names.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_IntegerIndicators);

// One pass of every text indicator over all 1000 numbers.
void BM_TextIndicators(benchmark::State& state) {
  const auto all = kelto::AllNumbers();
  for (auto _ : state) {
    // Only the lengths of the returned strings are summed, which is enough to keep each call's
    // result live.
    std::size_t acc = 0;
    for (const auto& n : all)
      acc += kelto::SumTail(n).size() + kelto::AverageText(n).size() +
             kelto::OddEvenPattern(n).size() + kelto::BigSmallPattern(n).size() +
             kelto::PrimeCompositePattern(n).size() + kelto::Road012Pattern(n).size() +
             kelto::BigSmallRatio(n).size() + kelto::BetType(n).size() +
             kelto::GroupForm(n).size() + kelto::UpDownFlatPattern(n).size() +
             kelto::BigMidSmallPattern(n).size();
    benchmark::DoNotOptimize(acc);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TextIndicators);

// Every number-type question the intelligent filter can ask, over all 1000 numbers.
void BM_MatchNumberType(benchmark::State& state) {
  const auto all = kelto::AllNumbers();
  // Six category and type pairs, so each number makes six MatchNumberType calls per iteration.
  const std::pair<const char*, const char*> asks[] = {
      {"基本类型", "ABC"},      {"连号类型", "顺序三连"}, {"连号类型", "组三正连"},
      {"连号类型", "十个两连"}, {"隔号类型", "三隔"},     {"两码类型", "差值两码"}};
  for (auto _ : state) {
    int acc = 0;
    for (const auto& n : all)
      for (const auto& [category, type] : asks) acc += kelto::MatchNumberType(category, type, n);
    benchmark::DoNotOptimize(acc);
  }
  // Counts numbers, not questions: each item here stands for six calls.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_MatchNumberType);

}  // namespace
