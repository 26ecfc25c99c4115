// What every command writes to the terminal is UTF-8 with LF line ends, whatever the files it read;
// what it writes with --out keeps the program's file format.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QString>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "tests/cli/kelto_run.h"
#include "tests/support/draw_database_fixture.h"

namespace kelto::cli {
namespace {

namespace fs = std::filesystem;
using V = std::vector<std::string>;

bool IsUtf8(const std::string& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString() ==
         bytes;
}

class OutputConventionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.AddDraws(testing::GeneratedDraws(40)));
    // GBK files with CR LF, as the workbench writes them: a settings file with Chinese text and a
    // scheme of bets.
    settings_ = (db_.dir() / "setup.ksx").string();
    ASSERT_TRUE(text::WriteTextFile(
        settings_, {"[投注信息]", "投注期号=2020041", "[投注号码]", "第一位(百)=0123456789",
                    "第二位(十)=0123456789", "第三位(个)=0123456789", "[投注类型]", "类型=1",
                    "[过滤]", "常规过滤=和数值:10-12;", "[容错设置]", "设置容错="}));
    bets_ = (db_.dir() / "bets.txt").string();
    ASSERT_TRUE(text::WriteTextFile(bets_, {"119", "127", "128", "999"}));
    csv_ = (db_.dir() / "more.csv").string();
    ASSERT_TRUE(text::WriteTextFile(csv_, {"2020041,123,2020-02-10"}));
  }

  testing::TempDrawDatabase db_;
  std::string settings_, bets_, csv_;
};

TEST_F(OutputConventionTest, EveryCommandWritesUtf8WithLineFeeds) {
  const V runs[] = {
      {"--help"},
      {"filter", "--help"},
      {"analyze", "135", "--issue", "2020041"},
      {"filter", "--settings", settings_},
      {"filter", "--settings", settings_, "--bets", bets_, "--explain"},
      {"prize", "--bets", bets_, "--issue", "2020040"},
      {"validate", "--settings", settings_, "--issue", "2020041", "--count", "5"},
      {"validate", "--settings", settings_, "--issue", "2020041", "--stats"},
      {"stats", "--window", "10"},
      {"import", csv_},
  };
  for (const V& args : runs) {
    const KeltoRun r = Kelto(args);
    const std::string what = ::testing::PrintToString(args);
    EXPECT_EQ(r.code, 0) << what << ": " << r.err;
    ASSERT_FALSE(r.out.empty()) << what;
    EXPECT_EQ(r.out.find('\r'), std::string::npos) << what;
    EXPECT_EQ(r.out.back(), '\n') << what;
    EXPECT_TRUE(IsUtf8(r.out)) << what;
    EXPECT_TRUE(IsUtf8(r.err)) << what;
  }
}

// The survivors: one bet a line on the terminal, the same bets in the program's file format with
// --out.
TEST_F(OutputConventionTest, SurvivorsOnTheTerminalAndInTheFile) {
  const V args = {"filter", "--settings", settings_, "--bets", bets_};
  const KeltoRun shown = Kelto(args);
  ASSERT_EQ(shown.code, 0) << shown.err;
  EXPECT_EQ(shown.out, "119\n127\n128\n");

  const fs::path file = db_.dir() / "survivors.txt";
  V to_file = args;
  to_file.insert(to_file.end(), {"--out", file.string()});
  const KeltoRun written = Kelto(to_file);
  ASSERT_EQ(written.code, 0) << written.err;
  EXPECT_EQ(written.out, "");
  std::string bytes;
  ASSERT_TRUE(text::ReadFileBytes(file, bytes));
  EXPECT_EQ(bytes, "119\r\n127\r\n128\r\n");
}

// The program itself, piped into a line tool: every survivor is a whole line.
TEST_F(OutputConventionTest, ProgramOutputWorksWithLineTools) {
  const std::string command = std::string(KELTO_APP_DIR) + "/kelto filter --settings '" +
                              settings_ + "' --bets '" + bets_ + "' --db '" + db_.file().string() +
                              "' | grep -c '^119$'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[64] = {};
  const std::size_t n = fread(buffer, 1, sizeof buffer - 1, pipe);
  const int status = pclose(pipe);
  EXPECT_EQ(std::string(buffer, n), "1\n");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace kelto::cli
