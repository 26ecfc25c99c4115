// The report page: its exact bytes for a small run, its line structure and what happens to the file
// when it cannot be written.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text.h"
#include "tests/validation/validation_fixture.h"
#include "validation/core/report_file.h"

namespace kelto::validation {
namespace {

namespace fs = std::filesystem;
using testing::Drawn;
using testing::StringSink;

// The hand-written page: its line breaks are only for reading, "<CRLF>" stands for the two bytes
// the page really has there. It is UTF-8; the page is compared after encoding it to GBK.
std::string Fixture(const char* name) {
  std::ifstream in(fs::path(KELTO_VALIDATION_TEST_DATA) / name, std::ios::binary);
  std::string text, line;
  while (std::getline(in, line)) text += line;
  std::string page;
  for (std::size_t at = 0;;) {
    const std::size_t mark = text.find("<CRLF>", at);
    page += text.substr(at, mark - at);
    if (mark == std::string::npos) break;
    page += "\r\n";
    at = mark + 6;
  }
  return text::Utf8ToGbk(page);
}

const std::vector<std::string> kSmallSetup = {
    "常规过滤=和数值:10-20;质数个数:1-2;",
    "智能过滤=E|0-3;K|智能一",
    "交集过滤=E|0-1;K|交集:0123,0456789,3",
    "杀号过滤=杀百位:0123;",
    "数据类型=E|0-1",
};

std::string SmallReport(int count, ReportIndex* index = nullptr) {
  const DrawHistory drawn = Drawn({"073", "999", "473"}, 2024003);
  ValidationPlan plan(kSmallSetup);
  StringSink sink;
  WriteReport(sink, plan, drawn, 2024004, count, nullptr, index);
  return sink.bytes();
}

TEST(Report, ASmallRunGivesTheHandWrittenPageByteForByte) {
  const std::string page = SmallReport(2);
  const std::string expected = Fixture("small_report.txt");
  ASSERT_EQ(page.size(), expected.size());
  EXPECT_EQ(page, expected);
}

TEST(Report, ThePageHasThreeCrLfLinesInGbkWithoutByteOrderMark) {
  ReportIndex index;
  const std::string page = SmallReport(3, &index);
  EXPECT_NE(page.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(page.substr(0, 6), "<head>");
  std::vector<std::size_t> breaks;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i] == '\r' || page[i] == '\n') breaks.push_back(i);
  }
  ASSERT_EQ(breaks.size(), 6u);
  for (std::size_t k = 0; k < 6; k += 2) {
    EXPECT_EQ(page[breaks[k]], '\r');
    EXPECT_EQ(breaks[k + 1], breaks[k] + 1);
    EXPECT_EQ(page[breaks[k + 1]], '\n');
  }
  EXPECT_EQ(breaks.back(), page.size() - 1);
  EXPECT_EQ(page.substr(breaks[1] + 1, 6), "<table");  // the column header opens line two
  // GBK: 对 is B6 D4, and the page decodes without a replacement character.
  EXPECT_NE(page.find("\xB6\xD4"), std::string::npos);
  EXPECT_EQ(text::GbkToUtf8(page).find("\xEF\xBF\xBD"), std::string::npos);
  // The index points at the draw tables and the statistics.
  ASSERT_EQ(index.draws.size(), 3u);
  EXPECT_EQ(index.first_line_size, breaks[1] + 1);
  EXPECT_EQ(index.head_size, breaks[3] + 1);
  EXPECT_EQ(index.draws[0].start, index.head_size);
  EXPECT_EQ(page.substr(index.draws[2].start, 6), "<table");
  EXPECT_EQ(index.draws[2].line, "2024001-473");
  EXPECT_EQ(index.draws[1].rows, 4);
  EXPECT_EQ(index.draws[1].wrong, 2);
  EXPECT_EQ(page.substr(index.statistics_start, 8), "<br><br>");
  EXPECT_EQ(index.size, page.size());
}

TEST(Report, ARunWithoutDrawsHasTheHeadAndZeroStatistics) {
  const std::string page = text::GbkToUtf8(SmallReport(0));
  EXPECT_EQ(page.find("rowspan"), std::string::npos);
  EXPECT_NE(page.find("<td width=\"100\">0期</td><td width=\"100\">0.00%</td>"), std::string::npos);
  EXPECT_EQ(page.find("期</td><td width=\"100\">1"), std::string::npos);
}

TEST(Report, TwelveDrawsWithOneWrongShowOneIssueAndEightPointThreeThree) {
  std::vector<DrawRecord> draws;
  for (int i = 0; i < 12; ++i)
    draws.push_back({2024012 - i, i == 5 ? "999" : "123", "", "", "", ""});
  ValidationPlan plan({"和值过滤=K|和值为:6"});
  StringSink sink;
  WriteReport(sink, plan, DrawHistory(std::move(draws)), 2024013, 12);
  const std::string page = text::GbkToUtf8(sink.bytes());
  EXPECT_NE(page.find("错误一个条件:</td><td width=\"100\">1期</td><td width=\"100\">8.33%</td>"
                      "<td width=\"100\">5期</td><td width=\"100\">5期</td>"),
            std::string::npos);
}

class ReportFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kelto-report-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, ec);
    fs::remove_all(dir_, ec);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path dir_;
};

TEST_F(ReportFileTest, AWrittenFileHoldsTheWholePageAndACopyReplacesTheTarget) {
  const DrawHistory drawn = Drawn({"073", "999", "473"}, 2024003);
  ValidationPlan plan(kSmallSetup);
  const fs::path file = dir_ / "~HistoryCheck.html";
  const ReportOutcome outcome = WriteReportFile(file, plan, drawn, 2024004, 2);
  ASSERT_TRUE(outcome.written) << outcome.error;
  EXPECT_EQ(Read(file), SmallReport(2));
  EXPECT_EQ(outcome.index.size, fs::file_size(file));

  const fs::path copy = dir_ / "saved.html";
  std::ofstream(copy) << "old";
  std::string error;
  ASSERT_TRUE(CopyReport(file, copy, &error)) << error;
  EXPECT_EQ(Read(copy), Read(file));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(ReportFileTest, AReportThatCannotBeWrittenSaysWhyAndKeepsTheOldFile) {
  const DrawHistory drawn = Drawn({"073"}, 2024001);
  ValidationPlan plan(kSmallSetup);
  // A folder in the way of the target: nothing can be renamed over it.
  const fs::path blocked = dir_ / "blocked.html";
  fs::create_directory(blocked);
  const ReportOutcome outcome = WriteReportFile(blocked, plan, drawn, 2024002, 1);
  EXPECT_FALSE(outcome.written);
  EXPECT_NE(outcome.error.find("blocked.html"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(blocked));

  // No place to write at all: the old report stays as it was, and no temporary is left.
  const fs::path locked = dir_ / "locked";
  fs::create_directory(locked);
  std::ofstream(locked / "report.html") << "old";
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  const ReportOutcome denied = WriteReportFile(locked / "report.html", plan, drawn, 2024002, 1);
  fs::permissions(locked, fs::perms::owner_all);
  if (::geteuid() != 0) {  // root writes anywhere
    EXPECT_FALSE(denied.written);
    EXPECT_FALSE(denied.error.empty());
    EXPECT_EQ(Read(locked / "report.html"), "old");
  }
  std::string error;
  EXPECT_FALSE(CopyReport(dir_ / "missing.html", dir_ / "copy.html", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(dir_ / "copy.html"));
  EXPECT_FALSE(fs::exists(dir_ / "copy.html.part"));
}

}  // namespace
}  // namespace kelto::validation
