// The whole filter run through the models: 1000 bets, every row on, against the real draw history,
// plus the settings file's save and load.
// Run: build-NAME/bench/filter_run_bench --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_history.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "workbench/filterrun/filter_run.h"
#include "workbench/selection/bet_forms.h"
#include "workbench/selection/digit_pick.h"
#include "workbench/settings/settings_format.h"
#include "workbench/settings/settings_session.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;

const DrawHistory& History() { return bench::BenchHistory(); }

std::string NextIssue() { return std::to_string(History()[0].issue + 1); }

// The condition rows of the heavy setup: bench/data/heavy_setup.ksx when it is there, else our own
// lines for the history, characteristic and relation rows.
std::vector<std::string> ConditionLines() {
  std::vector<std::string> lines;
  if (text::ReadTextFile(fs::path(KELTO_BENCH_DATA_DIR) / "heavy_setup.ksx", lines)) return lines;
  return {
      "[过滤]",
      "历史开奖=E|0-3;D|0:直选类型:8000;D|0:组六类型:100;D|0:任意两码:1;D|0:和值,跨度:30",
      "特征过滤=E|0-2;K|冷温热特征:冷冷冷,温热冷,热热热,温温温;K|复隔中特征:复隔中;"
      "K|邻孤传特征:邻孤传",
      "合值过滤=E|0-1;K|和尾值:1,2,3,4,5,6,7",
      "AC过滤=E|0-1;K|AC值:1,2,3",
      "012路=E|0-1;K|012路:012,120,201",
      "关联过滤=E|0-3;I|C|和值=6T|K:百位=1;I|C|投注类型=组三T|D:和值=10;I|F|和值=10T|K:百位=3",
      "定位过滤=E|0-2;K|百位过滤:冷温热-热,大小-大;K|十位过滤:奇偶-奇",
      "超级过滤=E|0-2;I|C|和值=6T|K:10Q数字:20%-100%;"
      "I|C|投注类型=所有T|D:10Q数字:20%-100%,12Q和值:25%-25%",
  };
}

// Every row on, every row marked, a total range wide enough that no bet leaves early: each bet is
// tested against every row, the slowest case.
void HeavySetup(NumberSelection& selection, FilterPanel& panel) {
  selection.SetIssueList({NextIssue()});
  ApplySettingsLines(ConditionLines(), selection, panel);
  std::string marks = "设置容错=";
  for (int i = 0; i < kRowCount; ++i) marks += std::string(FilterRow(i).key) + "|";
  ApplySettingsLines(
      {"", "总容错=Y", "Min=0", "Max=30",
       "常规过滤=奇数个数:0-3;大数个数:0-3;和数值:3-24;跨度值:0-9;余数值:0-2;AC值:1-3;",
       "杀号过滤=杀百位:0;杀十位:1;杀个位:2;杀跨度:3;杀合值:4;杀均值:5;", marks},
      selection, panel);
}

// The heavy setup over 1000 bets; without total tolerance a bet leaves at its first failing row.
void FilterThousandBets(benchmark::State& state, bool total_tolerance) {
  NumberSelection selection;
  FilterPanel panel;
  HeavySetup(selection, panel);
  if (!total_tolerance) panel.SetTotalTolerance(false);
  const std::vector<std::string> bets =
      GenerateBets(kAllDigits, kAllDigits, kAllDigits, kDirectBet);
  ScriptedPrompter prompter;
  std::size_t survivors = 0;
  for (auto _ : state) {
    const auto kept = FilterBets(bets, panel, selection.issue(), History(), prompter);
    survivors = kept.size();
    benchmark::DoNotOptimize(kept.data());
  }
  state.counters["survivors"] = static_cast<double>(survivors);
  state.counters["draws"] = static_cast<double>(History().size());
}

void BM_FilterRun1000Bets(benchmark::State& state) { FilterThousandBets(state, true); }
BENCHMARK(BM_FilterRun1000Bets)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FilterRun1000BetsStrict(benchmark::State& state) { FilterThousandBets(state, false); }
BENCHMARK(BM_FilterRun1000BetsStrict)->Unit(benchmark::kMillisecond)->UseRealTime();

struct SettingsFixture {
  SettingsFixture() {
    dir = fs::temp_directory_path() / "kelto_settings_bench";
    fs::create_directories(dir);
    HeavySetup(selection, panel);
  }
  ~SettingsFixture() { fs::remove_all(dir); }
  fs::path dir;
  NumberSelection selection;
  FilterPanel panel;
};

void BM_SettingsSave(benchmark::State& state) {
  SettingsFixture f;
  SettingsSession session(f.selection, f.panel, f.dir / kTempSettingsName);
  for (auto _ : state) benchmark::DoNotOptimize(session.SaveTemp());
}
BENCHMARK(BM_SettingsSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The lines and their GBK bytes, without the file system.
void BM_SettingsBuild(benchmark::State& state) {
  SettingsFixture f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(text::EncodeTextLines(BuildSettingsLines(f.selection, f.panel)));
  }
}
BENCHMARK(BM_SettingsBuild)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SettingsLoad(benchmark::State& state) {
  SettingsFixture f;
  const fs::path file = f.dir / "setup.ksx";
  SettingsSession(f.selection, f.panel, f.dir / kTempSettingsName).Save(file);
  for (auto _ : state) {
    // Reading and applying, without the commit to the temporary file that a load then makes (that
    // is BM_SettingsSave).
    std::vector<std::string> lines;
    text::ReadTextFile(file, lines);
    NumberSelection selection;
    FilterPanel panel;
    ApplySettingsLines(lines, selection, panel);
    benchmark::DoNotOptimize(panel.row(0).on);
  }
}
BENCHMARK(BM_SettingsLoad)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace kelto
