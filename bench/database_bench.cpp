#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "database/database_path.h"
#include "database/draw_history_reader.h"
#include "engine/characteristics.h"
#include "engine/indicators.h"
#include "workbench/update/characteristics_db.h"
#include "workbench/update/draw_import.h"

namespace {

using kelto::DrawLine;

constexpr int kDraws = 8000;
constexpr std::int64_t kFirstIssue = 2000001;

std::vector<DrawLine> GeneratedDraws() {
  std::vector<DrawLine> draws;
  std::uint32_t state = 777;
  for (int i = 0; i < kDraws; ++i) {
    state = state * 1103515245u + 12345u;
    std::string n = std::to_string((state >> 8) % 1000);
    draws.push_back({kFirstIssue + i, std::string(3 - n.size(), '0') + n, "2020-01-01", i + 1});
  }
  return draws;
}

// A temporary folder for the benchmark's databases, removed when the program ends.
struct TempFolderOwner {
  TempFolderOwner() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelto-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempFolderOwner() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};
const TempFolderOwner kTempFolder;

const std::filesystem::path& TempFolder() { return kTempFolder.path; }

// A database of 8000 draws with their characteristics, made once for the read benchmarks.
void UseFilledDatabase() {
  static bool made = [] {
    kelto::SetDataBasePath(TempFolder() / "filled.db");
    std::filesystem::remove(kelto::DataBasePath());
    return kelto::ImportDraws(GeneratedDraws(), nullptr).ok;
  }();
  kelto::SetDataBasePath(TempFolder() / "filled.db");
  if (!made) std::abort();
}

// Storing 8000 new draws in an empty database and computing their characteristics.
void BM_ImportAndFill8000(benchmark::State& state) {
  const std::vector<DrawLine> draws = GeneratedDraws();
  kelto::SetDataBasePath(TempFolder() / "import.db");
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(kelto::DataBasePath());
    state.ResumeTiming();
    const kelto::ImportSummary summary = kelto::ImportDraws(draws, nullptr);
    if (summary.filled != kDraws) state.SkipWithError("import failed");
  }
}
BENCHMARK(BM_ImportAndFill8000)->Unit(benchmark::kMillisecond);

// The filter run's window: 8000 draws before an issue, on a reader that stays open between runs.
void BM_LoadTop8000Before(benchmark::State& state) {
  UseFilledDatabase();
  kelto::DrawHistoryReader reader;
  for (auto _ : state) {
    auto history = reader.Top8000Before(kFirstIssue + kDraws + 1);
    if (!history || history->size() != kDraws) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(history);
  }
}
BENCHMARK(BM_LoadTop8000Before)->Unit(benchmark::kMillisecond);

// The same from a new reader each time (connection and statement included).
void BM_LoadTop8000BeforeFreshReader(benchmark::State& state) {
  UseFilledDatabase();
  for (auto _ : state) {
    auto history = kelto::DrawHistoryReader().Top8000Before(kFirstIssue + kDraws + 1);
    if (!history || history->size() != kDraws) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(history);
  }
}
BENCHMARK(BM_LoadTop8000BeforeFreshReader)->Unit(benchmark::kMillisecond);

// One issue-form characteristic: a query object, its connection, the 7 rows and the computation.
void BM_IssueFormCWH(benchmark::State& state) {
  UseFilledDatabase();
  const std::string issue = std::to_string(kFirstIssue + kDraws / 2);
  for (auto _ : state) benchmark::DoNotOptimize(kelto::GetCWHCharacter(issue, "379"));
}
BENCHMARK(BM_IssueFormCWH)->Unit(benchmark::kMicrosecond);

// The four row-form characteristics of every one of the 1000 candidates against one history.
void BM_RowFormsPerCandidate(benchmark::State& state) {
  UseFilledDatabase();
  const auto history = kelto::DrawHistoryReader().Top8000Before(kFirstIssue + kDraws + 1);
  const std::vector<std::string> candidates = kelto::AllNumbers();
  const std::span<const kelto::DrawRecord> earlier = history->all();
  for (auto _ : state) {
    std::size_t acc = 0;
    for (const std::string& n : candidates)
      acc += kelto::GetCWHCharacterFromRows(earlier, n).size() +
             kelto::GetRSMCharacterFromRows(earlier, n).size() +
             kelto::GetNAPCharacterFromRows(earlier, n).size() +
             kelto::GetAELCharacterFromRows(earlier, n).size();
    benchmark::DoNotOptimize(acc);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RowFormsPerCandidate)->Unit(benchmark::kMicrosecond);

}  // namespace
