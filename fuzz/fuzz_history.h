#pragma once

#include <string>
#include <vector>

#include "database/draw_history.h"

// Forty draws with stored characteristics, some of them odd (an undrawn issue, a short result), as
// a real table may hold.
namespace kelto::fuzz {

inline DrawHistory FuzzHistory() {
  static const char* const kWords[] = {"冷温热", "复隔中", "升平降", "邻孤传", "", "冷"};
  std::vector<DrawRecord> draws;
  unsigned seed = 12345;
  for (int i = 0; i < 40; ++i) {
    seed = seed * 1103515245u + 12345u;
    std::string result = std::to_string(100 + (seed >> 8) % 900).substr(0, 3);
    if ((seed >> 4) % 9 == 0) result = result.substr(0, 1 + i % 3);
    if (i == 7) result.clear();
    draws.push_back({1000 - i, result, kWords[i % 6], kWords[(i + 1) % 6], kWords[(i + 2) % 6],
                     kWords[(i + 3) % 6]});
  }
  return DrawHistory(std::move(draws));
}

}  // namespace kelto::fuzz
