/*
 * Places the printed page's texts in printer units and holds the two prompts asked before
 * printing.
 */
#include "workbench/schemes/print_layout.h"

namespace kelto::schemes {
namespace {

constexpr int kLeft = 10;
constexpr int kTop = 10;
// Headings sit 60 units apart from y 10, so four headings land at 10, 70, 130 and 190, clear of
// the bets at 260.
constexpr int kHeadingStep = 60;
constexpr int kBetsTop = 260;
constexpr int kBetStep = 120;
constexpr int kLineStep = 55;

}  // namespace

// A list of 499 bets gets 10 to a line, and one of 500 gets 18.
int BetsPerPrintedLine(std::size_t bet_count) { return bet_count < 500 ? 10 : 18; }

std::vector<PrintedText> PrintLayout(const std::vector<std::string>& headings, const BetList& bets,
                                     int last_line_top) {
  std::vector<PrintedText> out;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    out.push_back({0, kLeft, kTop + kHeadingStep * static_cast<int>(i), headings[i]});
  }
  const std::size_t per_line = static_cast<std::size_t>(BetsPerPrintedLine(bets.count()));
  int page = 0;
  int y = kBetsTop;
  for (std::size_t i = 0; i < bets.count(); ++i) {
    const std::size_t column = i % per_line;
    // A new line starts at each multiple of per_line after the first bet; with 10 to a line, bet
    // 11 (i 10) lands at y 315.
    if (column == 0 && i > 0) {
      y += kLineStep;
      if (y > last_line_top) {
        ++page;
        // Later pages carry no headings, so their bets begin at the top margin.
        y = kTop;
      }
    }
    out.push_back({page, kLeft + kBetStep * static_cast<int>(column), y, bets.bets()[i]});
  }
  return out;
}

bool CheckBetsToPrint(const BetList& bets, Prompter& prompter) {
  if (!bets.empty()) return true;
  prompter.Tell(kNothingToPrint, kSystemTitle);
  return false;
}

bool AskForTextReport(PrinterEnquiry enquiry, Prompter& prompter) {
  const char* text = enquiry == PrinterEnquiry::kFailed ? "您没有安装打印机，要保存到文本文件吗？"
                                                        : "您没有安装打印机,要保存到文本文件吗？";
  return prompter.Ask({text, kSystemTitle, PromptIcon::kQuestion, PromptButtons::kOkCancel}) ==
         PromptAnswer::kOk;
}

}  // namespace kelto::schemes
