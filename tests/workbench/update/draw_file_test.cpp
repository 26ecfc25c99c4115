#include "workbench/update/draw_file.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(file.draws[0].result, "073");
  EXPECT_EQ(file.draws[0].date, "2024-01-01");
  EXPECT_EQ(file.draws[1].result, "150");
  EXPECT_EQ(file.draws[1].line, 4);
  EXPECT_EQ(file.draws[2].result, "999");
  EXPECT_EQ(file.draws[2].date, "");
  EXPECT_EQ(file.draws[3].result, "001");
  EXPECT_EQ(file.draws[3].date, "");
}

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

}  // namespace
}  // namespace kelto
