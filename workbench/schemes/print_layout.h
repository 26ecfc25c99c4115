#pragma once

#include <string>
#include <vector>

#include "common/prompter.h"
#include "workbench/selection/bet_list.h"

// Where the printed bet list puts each text, in printer units (kPrintResolution to the inch): the
// four headings at the left from the top, the bets below them in columns 120 units apart and lines
// 55 apart, ten to a line, eighteen for lists of 500 bets and more.
namespace kelto::schemes {

// The printer is set to this many units per inch so that the page looks alike on every printer. At
// 300 the twelve-point font is 50 units high and fits the 55 and 60 unit line steps.
inline constexpr int kPrintResolution = 300;
inline constexpr const char* kNothingToPrint = "请先进行投注操作";

struct PrintedText {
  int page = 0;  // from 0
  int x = 0;
  int y = 0;
  std::string text;

  bool operator==(const PrintedText&) const = default;
};

int BetsPerPrintedLine(std::size_t bet_count);

// The texts of the page(s). A line of bets whose top would lie below `last_line_top` goes to a new
// page, starting again at the top, so a long list is never cut off at the paper's edge.
std::vector<PrintedText> PrintLayout(const std::vector<std::string>& headings, const BetList& bets,
                                     int last_line_top);

// What asking the system for its printers gave.
enum class PrinterEnquiry { kFound, kNone, kFailed };

// The refusal before printing: false (and the user told) for an empty bet list.
bool CheckBetsToPrint(const BetList& bets, Prompter& prompter);

// Without a printer: asks whether to write the text report instead; true on OK. The question is
// worded a little differently when the enquiry itself failed.
bool AskForTextReport(PrinterEnquiry enquiry, Prompter& prompter);

}  // namespace kelto::schemes
