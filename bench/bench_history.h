#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "database/draw_history.h"
#include "engine/characteristics.h"

// The draw history the benchmarks run against: the real history shipped in data/, newest first,
// with the stored characteristics the database would give each draw. Without it the figures would
// not be comparable with earlier ones, so a missing file stops the benchmark.
namespace kelto::bench {

inline std::vector<std::pair<std::int64_t, std::string>> LoadBenchDraws() {
  const std::filesystem::path file = std::filesystem::path(KELTO_DATA_DIR) / "pl3_history.csv";
  std::vector<std::pair<std::int64_t, std::string>> draws;
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string issue, result;
    if (std::getline(fields, issue, ',') && std::getline(fields, result, ','))
      draws.emplace_back(std::stoll(issue), result);
  }
  if (draws.empty()) {
    std::fprintf(stderr, "no draws in %s\n", file.c_str());
    std::exit(1);
  }
  return draws;
}

// The bench draws as records, newest first, without characteristics.
inline std::vector<DrawRecord> BenchRecords() {
  const auto draws = LoadBenchDraws();
  std::vector<DrawRecord> newest_first(draws.size());
  for (std::size_t i = 0; i < draws.size(); ++i) {
    DrawRecord& r = newest_first[draws.size() - 1 - i];
    r.issue = draws[i].first;
    r.result = draws[i].second;
  }
  return newest_first;
}

// Each draw's characteristics against the draws before it, as the data update stores them.
inline void StoreCharacteristics(std::vector<DrawRecord>& newest_first) {
  for (std::size_t i = 0; i < newest_first.size(); ++i) {
    const std::span<const DrawRecord> earlier(newest_first.data() + i + 1,
                                              newest_first.size() - i - 1);
    DrawRecord& r = newest_first[i];
    r.cwh = GetCWHCharacterFromRows(earlier, r.result);
    r.rsm = GetRSMCharacterFromRows(earlier, r.result);
    r.nap = GetNAPCharacterFromRows(earlier, r.result);
    r.ael = GetAELCharacterFromRows(earlier, r.result);
  }
}

inline const DrawHistory& BenchHistory() {
  static const DrawHistory history = [] {
    std::vector<DrawRecord> newest_first = BenchRecords();
    StoreCharacteristics(newest_first);
    return DrawHistory(std::move(newest_first));
  }();
  return history;
}

}  // namespace kelto::bench
