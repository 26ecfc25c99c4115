#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/prompter.h"
#include "workbench/selection/bet_list.h"

// The bet list as a text report ("输出文本") and the heading the printed page shares with it.
namespace kelto::schemes {

inline constexpr const char* kTextReportFilters = "投注清单(*.txt)";

// "直选投注" when the direct radio is chosen, else the group-type item.
std::string BetTypeText(bool direct_radio, int group_type_index);

// The four heading lines: the title, the issue with the current game ("投注期号：2024101（福彩3D）"),
// the bet type and the list's caption.
std::vector<std::string> ReportHeadings(std::string_view issue, std::string_view bet_type);

// The headings, an empty line, then the bets ten to a line, each followed by two blanks.
std::vector<std::string> TextReportLines(std::string_view issue, std::string_view bet_type,
                                         const BetList& bets);

// "第" + issue + "期" + bet type + "方案投注清单.txt".
std::string TextReportFileName(std::string_view issue, std::string_view bet_type);

// Writes the report, replacing any file at `path` without asking. A write error is shown.
bool WriteTextReport(const std::filesystem::path& path, const std::vector<std::string>& lines,
                     Prompter& prompter);

}  // namespace kelto::schemes
