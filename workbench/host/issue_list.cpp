#include "workbench/host/issue_list.h"

#include <cstdio>

#include "database/named_queries.h"

namespace kelto {

std::vector<std::string> LoadIssueList() {
  T_ListIssueNoQuery query;
  query.SetSelectCommand();
  std::vector<std::string> issues;
  if (!query.OpenQuery()) return issues;
  for (query.First(); !query.Eof(); query.Next()) issues.emplace_back(query.FieldByName("Issue"));
  return issues;
}

std::string FormatDrawDate(std::string_view stored) {
  int parts[3] = {0, 0, 0};
  int found = 0;
  std::size_t i = 0;
  while (found < 3 && i < stored.size()) {
    if (stored[i] < '0' || stored[i] > '9') {
      ++i;
      continue;
    }
    int value = 0;
    int digits = 0;
    while (i < stored.size() && stored[i] >= '0' && stored[i] <= '9' && digits < 8) {
      value = value * 10 + (stored[i] - '0');
      ++i, ++digits;
    }
    parts[found++] = value;
  }
  if (found < 3 || parts[0] < 1000 || parts[1] < 1 || parts[1] > 12 || parts[2] < 1 ||
      parts[2] > 31)
    return {};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d年%02d月%02d日", parts[0], parts[1], parts[2]);
  return buffer;
}

std::optional<std::string> DrawTimeLabel(std::string_view issue) {
  if (issue.empty()) return std::nullopt;
  T_GetRunTime query;
  query.Args = {std::string(issue)};
  query.SetSelectCommand();
  if (!query.OpenQuery() || query.Eof()) return std::nullopt;
  const std::string date = FormatDrawDate(query.FieldByName("R_Time"));
  if (date.empty()) return std::nullopt;
  return "开奖时间:" + date;
}

}  // namespace kelto
