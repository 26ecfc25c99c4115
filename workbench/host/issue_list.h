#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the window shows about issues: the issue list from the draw database and the draw time of
// the chosen issue. Both read as empty when the database cannot be read.
namespace kelto {

// Every issue, newest first (T_ListIssueNoQuery).
std::vector<std::string> LoadIssueList();

// "开奖时间:" + the issue's draw time as "yyyy年mm月dd日"; nullopt when the issue has no row or no
// readable time (the label then keeps its text).
std::optional<std::string> DrawTimeLabel(std::string_view issue);

// The date part of a stored draw time ("2024-03-05", "2024/3/5 20:30:00") as "2024年03月05日";
// empty when the text holds no year, month and day.
std::string FormatDrawDate(std::string_view stored);

}  // namespace kelto
