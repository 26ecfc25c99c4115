/*
 * Builds the text report's headings, lines and file name from the issue and bet type, and writes
 * the report out.
 */
#include "workbench/schemes/text_report.h"

#include "common/game.h"
#include "common/text_file.h"
#include "workbench/selection/number_selection.h"

namespace kelto::schemes {

std::string BetTypeText(bool direct_radio, int group_type_index) {
  if (direct_radio) return "直选投注";
  // An index outside kGroupTypeItems, such as -1, gives an empty type instead of reading past the
  // table.
  if (group_type_index < 0 || group_type_index >= static_cast<int>(kGroupTypeItems.size()))
    return {};
  return std::string(kGroupTypeItems[static_cast<std::size_t>(group_type_index)]);
}

std::vector<std::string> ReportHeadings(std::string_view issue, std::string_view bet_type) {
  const std::string i(issue);
  const std::string t(bet_type);
  // The list is valid for both games; the issue says which game's draw it was made for.
  return {"                排列三Zerran投注结果",
          "投注期号：" + i + "（" + std::string(CurrentGame().caption) + "）", "投注类型：" + t,
          "第" + i + "期" + t + "方案投注清单："};
}

std::vector<std::string> TextReportLines(std::string_view issue, std::string_view bet_type,
                                         const BetList& bets) {
  std::vector<std::string> lines = ReportHeadings(issue, bet_type);
  std::string line;  // before bet 1 it goes out as the empty line under the headings
  for (std::size_t i = 0; i < bets.count(); ++i) {
    // Every tenth bet first flushes the line built so far: at i 0 that is the empty line, at i 10
    // the first ten bets. For 25 bets the result is 4 headings, a blank line, and lines of 10, 10
    // and 5 bets.
    if (i % 10 == 0) {
      lines.push_back(line);
      line.clear();
    }
    line += bets.bets()[i] + "  ";
  }
  // The last line is pushed even when it is empty, so an empty list gives the headings and one
  // blank line.
  lines.push_back(line);
  return lines;
}

std::string TextReportFileName(std::string_view issue, std::string_view bet_type) {
  return "第" + std::string(issue) + "期" + std::string(bet_type) + "方案投注清单.txt";
}

bool WriteTextReport(const std::filesystem::path& path, const std::vector<std::string>& lines,
                     Prompter& prompter) {
  std::string error;
  if (text::WriteTextFile(path, lines, &error)) return true;
  prompter.Tell(error, kApplicationTitle, PromptIcon::kError);
  return false;
}

}  // namespace kelto::schemes
