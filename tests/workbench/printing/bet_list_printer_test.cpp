/*
 * Prints bet lists to a PDF and reads the text back with pdftotext -layout, run through QProcess,
 * to check headings, bets per line and page count. The fixture skips every test when pdftotext is
 * not on the PATH. It names the PDF after the running test and deletes it afterwards. A separate
 * test checks that the chosen print font family covers Simplified Chinese.
 */
#include "workbench/printing/bet_list_printer.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "workbench/schemes/text_report.h"

namespace kelto {
namespace {

// Builds count three-digit bets 000, 001, ... and wraps at 1000. b holds three digits plus the
// terminator, so 7 becomes "007".
std::vector<std::string> Numbers(int count) {
  std::vector<std::string> bets;
  for (int i = 0; i < count; ++i) {
    char b[4];
    std::snprintf(b, sizeof b, "%03d", i % 1000);
    bets.emplace_back(b);
  }
  return bets;
}

// The PDF's text as pdftotext lays it out, one string per line with blanks squeezed. pdftotext
// ends every page with a form feed; they are counted in `pages_`.
class PrintedPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // One file per test name keeps tests from reading each other's output.
    pdf_ = std::filesystem::temp_directory_path() /
           ("kelto_print_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".pdf");
  }
  void TearDown() override { std::filesystem::remove(pdf_); }

  // Uses EXPECT rather than ASSERT because gtest's ASSERT macros can only return from void
  // functions.
  std::vector<std::string> PrintAndRead(const std::vector<std::string>& bets) {
    const std::vector<std::string> headings = schemes::ReportHeadings("2024101", "直选投注");
    std::string error;
    EXPECT_TRUE(PrintBetListToPdf(pdf_, headings, BetList(bets), &error)) << error;
    QProcess p;
    p.start(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), QString::fromStdString(pdf_.string()), QStringLiteral("-")});
    // The timeout is in milliseconds: 30 seconds.
    EXPECT_TRUE(p.waitForFinished(30000));
    std::istringstream in(p.readAllStandardOutput().toStdString());
    std::vector<std::string> lines;
    // Reset on each call, so a test that prints twice counts only the last PDF's pages.
    pages_ = 0;
    for (std::string line; std::getline(in, line);) {
      while (!line.empty() && line[0] == '\f') {
        ++pages_;
        line.erase(0, 1);
      }
      // Drops leading spaces and collapses each run of spaces to one. For example, "  000   001 "
      // becomes "000 001 ", and the trailing blank is trimmed next.
      std::string squeezed;
      for (char c : line) {
        if (c == ' ' && (squeezed.empty() || squeezed.back() == ' ')) continue;
        squeezed += c;
      }
      while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
      if (!squeezed.empty()) lines.push_back(squeezed);
    }
    return lines;
  }

  std::filesystem::path pdf_;
  int pages_ = 0;
};

// 25 bets at ten to a line give lines of 10, 10 and 5 after the four heading lines.
TEST_F(PrintedPdfTest, HeadingsThenTenBetsToALine) {
  const std::vector<std::string> lines = PrintAndRead(Numbers(25));
  const std::vector<std::string> expected = {
      "排列三Zerran投注结果",
      "投注期号：2024101（排列三）",
      "投注类型：直选投注",
      "第2024101期直选投注方案投注清单：",
      "000 001 002 003 004 005 006 007 008 009",
      "010 011 012 013 014 015 016 017 018 019",
      "020 021 022 023 024",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(pages_, 1);
}

// At 500 bets the line holds 18: 27 full lines reach 485, leaving 486-499, 14 bets, on the last
// line. Index 4 is the first bet line after the four headings.
TEST_F(PrintedPdfTest, EighteenToALineFrom500BetsAndTheLongestListIsPrintedWhole) {
  const std::vector<std::string> five_hundred = PrintAndRead(Numbers(500));
  EXPECT_EQ(pages_, 1);
  ASSERT_GT(five_hundred.size(), 5u);
  EXPECT_EQ(five_hundred[4],
            "000 001 002 003 004 005 006 007 008 009 010 011 012 013 014 015 016 017");
  EXPECT_EQ(five_hundred.back(), "486 487 488 489 490 491 492 493 494 495 496 497 498 499");

  // The longest list, 1000 bets in 56 lines: none of them is lost at the paper's edge.
  const std::vector<std::string> thousand = PrintAndRead(Numbers(1000));
  int bets_read = 0;
  for (const std::string& line : thousand) {
    // Heading lines are recognised by their marker text and are not counted as bets.
    if (line.find("投注") != std::string::npos || line.find("Zerran") != std::string::npos)
      continue;
    // n bets take 3n digits plus n-1 single spaces, 4n-1 characters, so (size+1)/4 gives n back.
    bets_read += static_cast<int>((line.size() + 1) / 4);
  }
  EXPECT_EQ(bets_read, 1000);
  // 55 full lines of 18 end at 989, leaving 990-999 for the 56th line.
  EXPECT_EQ(thousand.back(), "990 991 992 993 994 995 996 997 998 999");
}

// The skip is checked only after PrintFontFamily() runs, so the family is chosen even on machines
// without a Chinese font.
TEST(PrintFontTest, TheChosenFamilyWritesChinese) {
  const QString family = PrintFontFamily();
  if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
    GTEST_SKIP() << "no Chinese font installed";
  EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese))
      << family.toStdString();
}

}  // namespace
}  // namespace kelto
