// `kelto validate` on a small database: the report or the statistics, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/text.h"
#include "common/text_file.h"
#include "tests/cli/kelto_run.h"
#include "tests/support/draw_database_fixture.h"

namespace kelto::cli {
namespace {

using kelto::testing::TempDrawDatabase;

using Outcome = KeltoRun;

Outcome Validate(std::vector<std::string> args) { return Kelto("validate", std::move(args)); }

class ValidateCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.AddDraws({{2024001, "473"}, {2024002, "999"}, {2024003, "073"}}));
    settings_ = (db_.dir() / "setup.ksx").string();
    ASSERT_TRUE(text::WriteTextFile(settings_, {"[投注信息]", "[过滤]", "和值过滤=K|和值为:10",
                                                "杀号过滤=杀百位:0;", "[容错设置]", "设置容错="}));
  }
  std::vector<std::string> Args(std::vector<std::string> more) {
    std::vector<std::string> args = {"--settings", settings_, "--issue",
                                     "2024004",    "--db",    db_.file().string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  TempDrawDatabase db_;
  std::string settings_;
};

TEST_F(ValidateCommandTest, StatsPrintsBothTablesAsTabSeparatedLines) {
  const Outcome r = Validate(Args({"--count", "2", "--stats"}));
  ASSERT_EQ(r.code, 0) << r.err;
  // 073: sum 10 right, hundreds 0 killed; 999: sum wrong, 9 not killed. One wrong each.
  EXPECT_NE(r.out.find("错误一个条件:\t2\t100.00%\t0\t0\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n0-1\t2\t0\n"), std::string::npos);
  EXPECT_NE(r.out.find("\n3-4\t0\t0\n"), std::string::npos);
  EXPECT_EQ(r.out.find("<table"), std::string::npos);
  EXPECT_EQ(r.err,
            "draws 2, all right 0, one wrong 2, two wrong 0, three wrong 0, four wrong 0, "
            "more than four 0\n");
}

TEST_F(ValidateCommandTest, TheReportGoesToTheFileOrToStandardOutput) {
  const std::filesystem::path out = db_.dir() / "report.html";
  Outcome r = Validate(Args({"--out", out.string()}));  // 60 asked, 3 drawn
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err.substr(0, 8), "draws 3,");
  std::string bytes;
  ASSERT_TRUE(text::ReadFileBytes(out, bytes));
  EXPECT_NE(bytes.find("charset=gb2312"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);
  // The terminal gets the same page in UTF-8 with LF line ends, and the page says so.
  std::string expected = text::GbkToUtf8(bytes);
  expected.replace(expected.find("charset=gb2312"), 14, "charset=utf-8");
  std::erase(expected, '\r');
  r = Validate(Args({}));
  EXPECT_EQ(r.out, expected);
  EXPECT_NE(r.out.find("2024001-473"), std::string::npos);
}

TEST_F(ValidateCommandTest, BadArgumentsAndMissingFilesExitWithTwoAndOneLine) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"--settings", settings_},
      Args({"--count", "-1"}),
      Args({"--count", "x"}),
      Args({"--bogus"}),
      {"--settings", (db_.dir() / "none.ksx").string(), "--issue", "2024004", "--db",
       db_.file().string()},
      {"--settings", settings_, "--issue", "2024004", "--db", (db_.dir() / "none.db").string()},
  };
  for (const auto& args : bad) {
    const Outcome r = Validate(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.empty());
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
}

// A file that is no settings file is refused as `kelto filter` refuses it, never judged as an empty
// setup that gets every draw "all right".
TEST_F(ValidateCommandTest, AFileThatIsNoSettingsFileIsRefused) {
  const std::filesystem::path bets = db_.dir() / "bets.txt", junk = db_.dir() / "junk.bin",
                              empty = db_.dir() / "empty.ksx";
  ASSERT_TRUE(text::WriteTextFile(bets, {"123", "456"}));
  ASSERT_TRUE(text::WriteFileAtomic(junk, std::string("\x00\xff[\x01]=\n", 8)));
  ASSERT_TRUE(text::WriteFileAtomic(empty, ""));
  for (const std::string& file : {std::string("/etc/passwd"), bets.string(), junk.string(),
                                 empty.string(), std::string("/dev/null")}) {
    const Outcome r = Validate(
        {"--settings", file, "--issue", "2024004", "--db", db_.file().string(), "--stats"});
    EXPECT_EQ(r.code, 2) << file;
    EXPECT_TRUE(r.out.empty()) << file;
    EXPECT_NE(r.err.find("is not a settings file"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("all right"), std::string::npos) << r.err;
  }
}

// --out writes only its target: a device stays a device, and a link planted where a temporary
// used to be written is not written through.
TEST_F(ValidateCommandTest, TheReportWritesNothingButItsTarget) {
  namespace fs = std::filesystem;
  const fs::path out = db_.dir() / "report.html", victim = db_.dir() / "victim";
  fs::create_symlink(victim, db_.dir() / "report.html.part");
  Outcome r = Validate(Args({"--out", out.string()}));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_FALSE(fs::exists(victim));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out)));
  EXPECT_TRUE(fs::is_symlink(db_.dir() / "report.html.part"));

  r = Validate(Args({"--out", "/dev/null"}));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
}

}  // namespace
}  // namespace kelto::cli
