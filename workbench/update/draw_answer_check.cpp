/*
 * Judges the draws of a service answer one by one against the stored table and the requested
 * issue, keeping every accepted draw in given_. Afterwards arrived, changed and corrections
 * compare given_ with stored_. Each answer draw must go through operator() before these summaries
 * are read, because they only see what given_ holds.
 */
#include "workbench/update/draw_answer_check.h"

#include <charconv>
#include <chrono>
#include <utility>

namespace kelto {

bool IsPlausibleIssue(std::int64_t issue, int latest_year) {
  // Dividing by 1000 splits off the last three digits as the day, so a day of 000 or above 366 is
  // refused.
  const std::int64_t year = issue / 1000;
  const std::int64_t day = issue % 1000;
  return year >= 2000 && year <= latest_year && day >= 1 && day <= 366;
}

int LatestIssueYear() {
  const std::chrono::year_month_day today{
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  // The current year plus one, taken from the system clock in UTC days.
  return static_cast<int>(today.year()) + 1;
}

DrawAnswerCheck::DrawAnswerCheck(std::map<std::int64_t, StoredDraw> stored, std::int64_t requested,
                                 int latest_year)
    : stored_(std::move(stored)), requested_(requested), latest_year_(latest_year) {}

std::optional<bool> DrawAnswerCheck::operator()(const AnswerDraw& draw, std::string& error) {
  std::int64_t issue = 0;
  const char* end = draw.issue.data() + draw.issue.size();
  // The size of 7, together with from_chars consuming every character, refuses signs, blanks and
  // trailing text.
  if (draw.issue.size() != 7 || std::from_chars(draw.issue.data(), end, issue).ptr != end ||
      !IsPlausibleIssue(issue, latest_year_)) {
    error = "期号“" + draw.issue + "”不是有效的期号（应为年份加三位序号，如" +
            std::to_string(requested_ + 1) + "）";
    return std::nullopt;
  }
  // The requested issue itself passes; only older ones are refused.
  if (issue < requested_) {
    error = "第" + draw.issue + "期早于本次请求的第" + std::to_string(requested_) + "期";
    return std::nullopt;
  }
  const StoredDraw given{draw.result, draw.draw_time};
  // The first version of an issue is kept; an identical repeat is accepted without effect, and a
  // different one is refused.
  const auto [it, first] = given_.emplace(issue, given);
  if (!first && (it->second.result != given.result || it->second.draw_time != given.draw_time)) {
    error = "第" + draw.issue + "期在数据中出现两次且内容不同（" + it->second.result + " " +
            it->second.draw_time + "；" + given.result + " " + given.draw_time + "）";
    return std::nullopt;
  }
  // True whenever the table has a row for the issue, even one without a result.
  return stored_.contains(issue);
}

int DrawAnswerCheck::arrived() const {
  int n = 0;
  for (const auto& [issue, draw] : given_) {
    const auto stored = stored_.find(issue);
    // A stored row with an empty result is the open issue, so an answer for it counts as arriving.
    if (stored == stored_.end() || stored->second.result.empty()) ++n;
  }
  return n;
}

int DrawAnswerCheck::changed() const {
  int n = 0;
  for (const auto& [issue, draw] : given_) {
    const auto stored = stored_.find(issue);
    // Unlike corrections, this also counts a changed draw time when the result is the same.
    if (stored == stored_.end() || stored->second.result.empty()) continue;
    if (stored->second.result != draw.result || stored->second.draw_time != draw.draw_time) ++n;
  }
  return n;
}

Corrections DrawAnswerCheck::corrections() const {
  Corrections corrections;
  for (const auto& [issue, draw] : given_) {
    const auto stored = stored_.find(issue);
    if (stored != stored_.end() && !stored->second.result.empty() &&
        stored->second.result != draw.result)
      corrections.Add(issue, stored->second.result, draw.result);
  }
  return corrections;
}

}  // namespace kelto
