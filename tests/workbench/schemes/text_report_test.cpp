/*
 * Tests check the plain-text and printed forms of a bet list report. TextReportLines puts the
 * ReportHeadings lines first, then an empty line, then the bets ten to a line, each followed by
 * two spaces; TextReportFileName builds the .txt name from the issue and the bet type. PrintLayout
 * places the same headings and bets as PrintedText items, each with a page, x, y and text.
 * CheckBetsToPrint and AskForTextReport speak through a ScriptedPrompter, which answers as
 * scripted and records every prompt. Numbers supplies zero-padded bets "000", "001" and so on as
 * input.
 */
#include "workbench/schemes/text_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game.h"
#include "workbench/schemes/print_layout.h"

namespace kelto::schemes {
namespace {

using Lines = std::vector<std::string>;

// Pads each index to three characters, e.g. 7 becomes "007" and 12 becomes "012", so the bets look
// like real three-digit numbers.
BetList Numbers(int count) {
  Lines bets;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    bets.push_back(std::string(3 - n.size(), '0') + n);
  }
  return BetList(std::move(bets));
}

TEST(TextReportTest, HeadingsEmptyLineThenTenBetsToALine) {
  const Lines lines = TextReportLines("2024101", "组6单投", Numbers(25));
  const Lines expected = {
      "                排列三Zerran投注结果",
      "投注期号：2024101（排列三）",
      "投注类型：组6单投",
      "第2024101期组6单投方案投注清单：",
      "",
      "000  001  002  003  004  005  006  007  008  009  ",
      "010  011  012  013  014  015  016  017  018  019  ",
      "020  021  022  023  024  ",
  };
  EXPECT_EQ(lines, expected);
  // Exactly ten bets end a line without starting an empty one.
  EXPECT_EQ(TextReportLines("1", "直选投注", Numbers(10)).size(), 6u);
  // With no bets, the list ends on the empty separator line.
  EXPECT_EQ(TextReportLines("1", "直选投注", {}).back(), "");
  EXPECT_EQ(TextReportFileName("2024101", "组合投注"), "第2024101期组合投注方案投注清单.txt");
}

// The issue line says which game's draw the list was made for.
TEST(TextReportTest, TheIssueLineNamesTheGame) {
  // ScopedCurrentGame switches the current game for this scope only; the bracketed name on the
  // issue line follows it, in place of the 排列三 seen in the first test.
  const ScopedCurrentGame game(GameId::kFc3d);
  EXPECT_EQ(ReportHeadings("2024101", "直选投注")[1], "投注期号：2024101（福彩3D）");
}

TEST(TextReportTest, BetTypeFollowsTheRadioThenTheGroupItem) {
  EXPECT_EQ(BetTypeText(true, 2), "直选投注");
  EXPECT_EQ(BetTypeText(false, 0), "组合投注");
  EXPECT_EQ(BetTypeText(false, 1), "组3单投");
  EXPECT_EQ(BetTypeText(false, 2), "组6单投");
}

TEST(PrintLayoutTest, HeadingsAndBetsAtTheirPlaces) {
  const Lines headings = ReportHeadings("2024101", "直选投注");
  // Four headings plus twelve bets give sixteen items, one per text. The large last-top value
  // keeps every item on page 0.
  const std::vector<PrintedText> page = PrintLayout(headings, Numbers(12), 100000);
  ASSERT_EQ(page.size(), 16u);
  EXPECT_EQ(page[0], (PrintedText{0, 10, 10, headings[0]}));
  EXPECT_EQ(page[3], (PrintedText{0, 10, 190, "第2024101期直选投注方案投注清单："}));
  // Trace: headings step 60 down from y 10 (10, 70, 130, 190). Bets start 70 lower, at 260, and x
  // steps 120 from 10, so bet nine sits at 10 + 9*120 = 1090. The next line starts 55 lower, at
  // 315.
  EXPECT_EQ(page[4], (PrintedText{0, 10, 260, "000"}));
  EXPECT_EQ(page[5], (PrintedText{0, 130, 260, "001"}));
  EXPECT_EQ(page[13], (PrintedText{0, 1090, 260, "009"}));
  EXPECT_EQ(page[14], (PrintedText{0, 10, 315, "010"}));
}

TEST(PrintLayoutTest, TenToALineBelowFiveHundredBetsEighteenFrom500) {
  for (const auto& [count, per_line] : {std::pair{499, 10}, std::pair{500, 18}}) {
    const std::vector<PrintedText> page = PrintLayout({}, Numbers(count), 100000);
    const PrintedText& last_of_first_line = page[per_line - 1];
    const PrintedText& first_of_second_line = page[per_line];
    EXPECT_EQ(last_of_first_line.y, 260) << count;
    EXPECT_EQ(last_of_first_line.x, 10 + 120 * (per_line - 1)) << count;
    EXPECT_EQ(first_of_second_line.x, 10) << count;
    EXPECT_EQ(first_of_second_line.y, 315) << count;
    EXPECT_EQ(page.back().y, 260 + 55 * ((count - 1) / per_line)) << count;
  }
}

TEST(PrintLayoutTest, ALineBelowTheLastTopGoesToTheNextPage) {
  // Lines at 260, 315 and 370 fit; the fourth starts the next page at the top.
  const std::vector<PrintedText> page = PrintLayout({}, Numbers(45), 370);
  EXPECT_EQ(page[29], (PrintedText{0, 1090, 370, "029"}));
  EXPECT_EQ(page[30], (PrintedText{1, 10, 10, "030"}));
  EXPECT_EQ(page[44], (PrintedText{1, 490, 65, "044"}));
}

TEST(PrintLayoutTest, RefusalAndTheNoPrinterQuestion) {
  ScriptedPrompter prompter;
  // An empty list is refused with the first prompt below; a non-empty list passes without any
  // prompt.
  EXPECT_FALSE(CheckBetsToPrint({}, prompter));
  EXPECT_TRUE(CheckBetsToPrint(BetList(Lines{"123"}), prompter));
  prompter.Script(PromptAnswer::kOk);
  EXPECT_TRUE(AskForTextReport(PrinterEnquiry::kNone, prompter));
  prompter.Script(PromptAnswer::kCancel);
  EXPECT_FALSE(AskForTextReport(PrinterEnquiry::kFailed, prompter));
  // The two question texts differ only in the comma: the kNone text has an ASCII comma, the
  // kFailed text a full-width one, and each is pinned as is.
  const std::vector<Prompt> expected = {
      {"请先进行投注操作", "系统提示"},
      {"您没有安装打印机,要保存到文本文件吗？", "系统提示", PromptIcon::kQuestion,
       PromptButtons::kOkCancel},
      {"您没有安装打印机，要保存到文本文件吗？", "系统提示", PromptIcon::kQuestion,
       PromptButtons::kOkCancel},
  };
  EXPECT_EQ(prompter.prompts(), expected);
}

}  // namespace
}  // namespace kelto::schemes
