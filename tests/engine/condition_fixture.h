#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "database/draw_history.h"

// A dozen draws small enough to follow by hand, newest first, issues 2024012 down to 2024001:
//   123 456 789 111 222 333 012 345 678 901 550 246
// For the issue 2024013 (all twelve before it):
//   冷温热 over the first seven:  C=0456789;W=3;H=12
//   复隔中 from 123 and 456:       R=123;S=456;M=0789
//   邻孤传 against 123:            N=04;A=56789;P=123
// The newest draw carries stored characteristics 冷冷热 / 复复中 / 升平降 / 邻孤传 for the relation
// tests that read a previous draw's stored values.
namespace kelto::testing {

inline constexpr std::int64_t kNextIssue = 2024013;

inline std::vector<DrawRecord> Draws(std::initializer_list<const char*> results_newest_first,
                                     std::int64_t newest_issue = kNextIssue - 1) {
  std::vector<DrawRecord> draws;
  std::int64_t issue = newest_issue;
  for (const char* r : results_newest_first) draws.push_back({issue--, r, "", "", "", ""});
  return draws;
}

inline DrawHistory DozenDraws() {
  std::vector<DrawRecord> draws =
      Draws({"123", "456", "789", "111", "222", "333", "012", "345", "678", "901", "550", "246"});
  draws[0].cwh = "冷冷热";
  draws[0].rsm = "复复中";
  draws[0].ael = "升平降";
  draws[0].nap = "邻孤传";
  return DrawHistory(std::move(draws));
}

}  // namespace kelto::testing
