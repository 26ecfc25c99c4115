#include "workbench/host/issue_list.h"

#include <chrono>
#include <cstdio>

#include "common/text.h"
#include "database/named_queries.h"

namespace kelto {

std::optional<std::vector<std::string>> LoadIssueList() {
  T_ListIssueNoQuery query;
  query.SetSelectCommand();
  if (!query.OpenQuery()) return std::nullopt;
  std::vector<std::string> issues;
  for (query.First(); !query.Eof(); query.Next()) issues.emplace_back(query.FieldByName("Issue"));
  return issues;
}

namespace {

// Year, month and day of a stored draw time: its first three runs of digits.
std::optional<std::chrono::year_month_day> ParseDrawDate(std::string_view stored) {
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
  if (found < 3 || parts[0] < 1000 || parts[0] > 9999) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{parts[0]},
                                         std::chrono::month{static_cast<unsigned>(parts[1])},
                                         std::chrono::day{static_cast<unsigned>(parts[2])}};
  if (!date.ok()) return std::nullopt;
  return date;
}

// Issues are decimal texts of one width in practice; compare them as numbers all the same.
bool IssueAfter(std::string_view issue, std::string_view other) {
  const auto digits = [](std::string_view s) {
    while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
    return s;
  };
  const std::string_view a = digits(issue), b = digits(other);
  return a.size() != b.size() ? a.size() > b.size() : a > b;
}

std::string FormatDate(const std::chrono::year_month_day& date) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d年%02u月%02u日", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return buffer;
}

}  // namespace

std::string FormatDrawDate(std::string_view stored) {
  const std::optional<std::chrono::year_month_day> date = ParseDrawDate(stored);
  return date ? FormatDate(*date) : std::string();
}

std::string NextDrawDate(std::string_view newest_stored) {
  const std::optional<std::chrono::year_month_day> date = ParseDrawDate(newest_stored);
  if (!date) return {};
  return FormatDate(
      std::chrono::year_month_day{std::chrono::sys_days{*date} + std::chrono::days{1}});
}

std::optional<std::string> DrawTimeLabel(std::string_view issue) {
  if (issue.empty()) return std::nullopt;
  T_GetRunTime query;
  query.Args = {std::string(issue)};
  query.SetSelectCommand();
  if (!query.OpenQuery() || query.Eof()) return std::nullopt;
  std::string date = FormatDrawDate(query.FieldByName("R_Time"));
  if (date.empty()) {
    // The open issue has no draw time yet: it is drawn the day after the newest draw, so the label
    // shows that day rather than keeping the date of the issue picked before. A drawn row whose
    // time is unknown keeps the label as it is.
    T_NewestDrawTime newest;
    newest.SetSelectCommand();
    if (!newest.OpenQuery() || newest.Eof() || !IssueAfter(issue, newest.FieldByName("Issue")))
      return std::nullopt;
    date = NextDrawDate(newest.FieldByName("R_Time"));
  }
  return "开奖时间:" + date;
}

std::optional<std::string> OpenIssueInsteadOf(std::string_view issue) {
  T_ListIssueNoQuery query;
  query.SetSelectCommand();
  if (issue.empty() || !query.OpenQuery()) return std::nullopt;
  query.First();
  if (query.Eof() || !text::Trim(query.FieldByName("Result")).empty()) return std::nullopt;
  const std::string open(query.FieldByName("Issue"));
  for (query.Next(); !query.Eof(); query.Next()) {
    if (query.FieldByName("Issue") == issue) {
      if (text::Trim(query.FieldByName("Result")).empty()) return std::nullopt;
      return open;
    }
  }
  return std::nullopt;
}

}  // namespace kelto
