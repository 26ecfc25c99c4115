#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the window shows about issues: the issue list from the draw database and the draw time of
// the chosen issue.
namespace kelto {

// Every issue, newest first (T_ListIssueNoQuery); nullopt when the query cannot run, so that the
// list on the screen can stay as it is.
std::optional<std::vector<std::string>> LoadIssueList();

// "开奖时间:" + the issue's draw time as "yyyy年mm月dd日". The open issue (a row after the newest
// drawn issue, without a draw time yet) shows the day after the newest draw (nothing after the
// colon when that draw has no time either). nullopt when the issue has no row or is a drawn issue
// without a readable time (the label then keeps its text).
std::optional<std::string> DrawTimeLabel(std::string_view issue);

// The date part of a stored draw time ("2024-03-05", "2024/3/5 20:30:00") as "2024年03月05日";
// empty when the text holds no year, month and day.
std::string FormatDrawDate(std::string_view stored);
// The day after the stored draw time, as FormatDrawDate writes it ("2024-12-31" ->
// "2025年01月01日").
std::string NextDrawDate(std::string_view newest_stored);

// The open issue (the newest row, while it has no result) when `issue` has been drawn already: a
// setup kept from before the latest draws would otherwise bet on a past issue. nullopt when `issue`
// is not drawn or not stored, when there is no open issue, or when the database cannot be read.
std::optional<std::string> OpenIssueInsteadOf(std::string_view issue);

}  // namespace kelto
