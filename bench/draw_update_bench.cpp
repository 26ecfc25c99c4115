// The draw update through a draw server on loopback against the import of the same history file:
// both start from what a new user has and end with every shipped draw stored and its
// characteristics computed.
//   Import: `kelto import data/pl3_history.csv` into an empty database (reading and parsing the
//   file
//           included).
//   UpdateFromServer: a database holding only the first draw asks a `kelto serve` server (the same
//           DrawServer, on its own thread) holding the whole history, and stores its answer.
// Run: build/bench/draw_update_bench --benchmark_min_time=3
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "cli/draw_server.h"
#include "database/database_path.h"
#include "workbench/update/draw_file.h"
#include "workbench/update/draw_import.h"
#include "workbench/update/draw_update.h"

namespace {

namespace fs = std::filesystem;

const fs::path kHistory = fs::path(KELTO_SOURCE_DIR) / "data" / "pl3_history.csv";

struct TempFolder {
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "kelto-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};
const TempFolder kFolder;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What `kelto import FILE` does.
bool Import(const fs::path& file) {
  const kelto::DrawFile parsed = kelto::ParseDrawFile(ReadFile(file));
  return parsed.ok() && kelto::ImportDraws(parsed.draws, nullptr).ok;
}

// Makes `db` from the first `lines` lines of the history (0: all).
void MakeDatabase(const fs::path& db, int lines) {
  fs::path source = kHistory;
  if (lines > 0) {
    std::ifstream in(kHistory);
    std::ofstream out(kFolder.path / "first.csv");
    std::string line;
    for (int i = 0; i < lines && std::getline(in, line); ++i) out << line << '\n';
    source = kFolder.path / "first.csv";
  }
  fs::remove(db);
  kelto::SetDataBasePath(db);
  if (!Import(source)) std::abort();
}

void Import(benchmark::State& state) {
  const fs::path db = kFolder.path / "import.db";
  int draws = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(db);
    kelto::SetDataBasePath(db);
    state.ResumeTiming();
    const kelto::DrawFile parsed = kelto::ParseDrawFile(ReadFile(kHistory));
    const kelto::ImportSummary summary = kelto::ImportDraws(parsed.draws, nullptr);
    if (!summary.ok) state.SkipWithError(summary.error.c_str());
    draws = summary.imported;
  }
  state.counters["draws"] = draws;
}
BENCHMARK(Import)->Unit(benchmark::kMillisecond);

void UpdateFromServer(benchmark::State& state) {
  const fs::path served = kFolder.path / "served.db";
  const fs::path one_draw = kFolder.path / "one.db";
  const fs::path db = kFolder.path / "update.db";
  MakeDatabase(served, 0);
  MakeDatabase(one_draw, 2);  // the header line and the first draw
  kelto::cli::DrawServer server(served, "1.0.0");
  std::string error;
  const int port = server.Bind("127.0.0.1", 0, error);
  if (port == 0) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::thread listener([&server] { server.Listen(); });
  const std::string site = "http://127.0.0.1:" + std::to_string(port);
  int draws = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy_file(one_draw, db, fs::copy_options::overwrite_existing);
    kelto::SetDataBasePath(db);
    state.ResumeTiming();
    const kelto::DrawUpdate update = kelto::UpdateDrawsFromSite(site, nullptr);
    if (!update.ok()) state.SkipWithError(update.message.c_str());
    draws = update.inserted + update.updated;
  }
  server.Stop();
  listener.join();
  state.counters["draws"] = draws;
}
BENCHMARK(UpdateFromServer)->Unit(benchmark::kMillisecond);

}  // namespace
