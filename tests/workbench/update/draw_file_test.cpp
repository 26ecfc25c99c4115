/*
 * Tests the draw file parser, which turns each line into an issue, a three-digit result, an
 * optional date and its line number, or stops at the first bad line with a message quoting the
 * field. ReadDrawFile reads a path in pieces and must agree with ParseDrawFile on the whole text;
 * it keeps parse errors in the DrawFile and returns false only when the path cannot be read.
 */
#include "workbench/update/draw_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kelto {
namespace {

TEST(DrawFileTest, ReadsCommaTabAndBlankSeparatedLinesWithOptionalHeaderAndDate) {
  const DrawFile file = ParseDrawFile(
      "\xEF\xBB\xBFissue,result,date\r\n"
      "2024001,073,2024-01-01\r\n"
      "\r\n"
      "2024002\t150\t2024-01-02\n"
      "  2024003   999  \n"
      "2024004, 001 ,\n"
      "2024001,073,2024-01-01\n");  // the same draw twice is harmless
  ASSERT_TRUE(file.ok()) << file.error;
  ASSERT_EQ(file.draws.size(), 4u);
  EXPECT_EQ(file.draws[0].issue, 2024001);
  EXPECT_EQ(file.draws[0].result(), "073");
  EXPECT_EQ(file.draws[0].date(), "2024-01-01");
  EXPECT_EQ(file.draws[1].result(), "150");
  EXPECT_EQ(file.draws[1].line, 4);
  EXPECT_EQ(file.draws[2].result(), "999");
  EXPECT_EQ(file.draws[2].date(), "");
  EXPECT_EQ(file.draws[3].result(), "001");
  EXPECT_EQ(file.draws[3].date(), "");
}

// Results must be exactly three digits, dates real calendar days in YYYY-MM-DD, and a line must
// have two or three fields; a repeated issue with another result names the earlier line.
TEST(DrawFileTest, TheFirstMalformedLineIsNamed) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  } cases[] = {
      {"2024001,073,2024-01-01\n2024x02,150,2024-01-02\n", 2, "issue '2024x02'"},
      {"2024001,073\n-5,150\n", 2, "issue '-5'"},
      {"2024001,73\n", 1, "result '73'"},
      {"2024001,0731\n", 1, "result '0731'"},
      {"2024001,07a\n", 1, "result '07a'"},
      {"2024001,073,2024-02-30\n", 1, "date '2024-02-30'"},
      {"2024001,073,2023-02-29\n", 1, "date '2023-02-29'"},
      {"2024001,073,2024/01/01\n", 1, "date '2024/01/01'"},
      {"2024001,073,24-01-01\n", 1, "date '24-01-01'"},
      {"2024001\n", 1, "found 1 field"},
      {"2024001,073,2024-01-01,x\n", 1, "found 4 field"},
      {"issue,result,date\nissue,result,date\n", 2, "issue 'issue'"},  // only the first is a header
      {"2024001,073,2024-01-01\n2024001,074,2024-01-01\n", 2, "already given on line 1"},
  };
  for (const Case& c : cases) {
    const DrawFile file = ParseDrawFile(c.text);
    EXPECT_EQ(file.error_line, c.line) << c.text;
    EXPECT_NE(file.error.find(c.says), std::string::npos) << c.text << " -> " << file.error;
  }
  EXPECT_TRUE(ParseDrawFile("2024001,073,2024-02-29\n").ok());  // a leap day
}

// A message quotes at most 80 characters of a field, with control characters escaped, however long
// or hostile the field; an endless line stops at the line limit.
TEST(DrawFileTest, MessagesQuoteAShortPrintableExcerptOfTheField) {
  // The eight bytes of "2024001," plus the field make the line exactly kMaxDrawLineBytes long, and
  // it is still split into fields: the error is the result, not the length.
  const DrawFile huge = ParseDrawFile("2024001," + std::string(kMaxDrawLineBytes - 8, '7') + "\n");
  EXPECT_EQ(huge.error_line, 1);
  EXPECT_EQ(huge.error, "result '" + std::string(80, '7') + "...' is not exactly three digits");

  // The literal is split so that \x07 and 8 are not read as one hex escape; control bytes appear
  // as \xNN in the message.
  const DrawFile escape = ParseDrawFile(
      "2024001,7\x1b[2J\x07"
      "8\n");
  EXPECT_EQ(escape.error, "result '7\\x1b[2J\\x078' is not exactly three digits");

  // No newline comes, so the parser stops at the limit instead of quoting the whole line.
  const DrawFile endless = ParseDrawFile("2024001,073\n" + std::string(50'000'000, '1'));
  EXPECT_EQ(endless.error_line, 2);
  EXPECT_LT(endless.error.size(), 100u) << endless.error;
}

// Read in pieces, a file gives what the whole text gives, lines across the pieces included.
TEST(DrawFileTest, ReadingAFileInPiecesGivesWhatTheWholeTextGives) {
  std::string text = "issue,result,date\r\n";
  for (int i = 0; i < 120'000; ++i)
    text += std::to_string(2000000 + i) + "," + std::to_string(100 + i % 900) + ",2020-02-29\r\n";
  text += "2000005,105,2020-02-29\n";  // the same draw again
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("kelto-draws-" + std::to_string(::getpid()));
  std::ofstream(file, std::ios::binary) << text;
  DrawFile read;
  std::string error;
  ASSERT_TRUE(ReadDrawFile(file, read, error)) << error;
  const DrawFile whole = ParseDrawFile(text);
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.draws.size(), 120'000u);
  for (std::size_t i = 0; i < read.draws.size(); i += 997) {
    EXPECT_EQ(read.draws[i].issue, whole.draws[i].issue);
    EXPECT_EQ(read.draws[i].result(), whole.draws[i].result());
    EXPECT_EQ(read.draws[i].line, whole.draws[i].line);
    EXPECT_EQ(read.draws[i].date(), "2020-02-29");
  }

  std::ofstream(file, std::ios::binary) << text << "2000007,999\n";
  ASSERT_TRUE(ReadDrawFile(file, read, error));
  EXPECT_EQ(read.error_line, 120'003);
  EXPECT_NE(read.error.find("already given on line 9"), std::string::npos) << read.error;
  std::filesystem::remove(file);

  EXPECT_FALSE(ReadDrawFile(std::filesystem::temp_directory_path(), read, error));
  EXPECT_EQ(error, "it is a folder");
}

}  // namespace
}  // namespace kelto
