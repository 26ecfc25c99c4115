/*
 * Runs the analyze command through Kelto and checks its output for fixed numbers, its refusals and
 * the built program's exit status. A valid number prints 22 key=value lines in a fixed order with
 * exit 0 and nothing on stderr. A malformed number or a wrong argument count exits with 2 and
 * exactly one stderr line. RunProgram starts the real executable through a shell, so redirections
 * and write failures are seen as a user would see them.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/kelto_run.h"

namespace kelto::cli {
namespace {

using Result = KeltoRun;

// Every test here goes through this wrapper, so each call names the analyze command.
Result Analyze(std::vector<std::string> args) { return Kelto("analyze", std::move(args)); }

// Worked out by hand from the digit classes, the code-distance formula and the type rules.
const char kAnalyze135[] =
    "奇数个数=3\n"
    "大数个数=1\n"
    "和值=9\n"
    "跨度=4\n"
    "余数=0\n"
    "AC值=2\n"
    "合值(尾数)=9\n"
    "平均值=3\n"
    "奇偶特征=奇奇奇\n"
    "大小特征=小小大\n"
    "质合特征=质质质\n"
    "012路特征=102\n"
    "码距值=3\n"
    "大小比=1:2\n"
    "奇偶比=3:0\n"
    "投注类型=组六\n"
    "组选形态=135\n"
    "基本类型=ABC\n"
    "连号类型=\n"
    "隔号类型=三隔\n"
    "上下平特征=下平上\n"
    "大中小特征=小中中\n";

TEST(AnalyzeTest, PrintsTheTwentyTwoLinesInOrder) {
  // Each pair holds an argument and its whole expected stdout; the four numbers cover three
  // distinct digits, a pair and a triple.
  const std::pair<const char*, std::string> cases[] = {
      {"135", kAnalyze135},
      {"123",
       "奇数个数=2\n大数个数=0\n和值=6\n跨度=2\n余数=0\nAC值=2\n合值(尾数)=6\n平均值=2\n"
       "奇偶特征=奇偶奇\n大小特征=小小小\n质合特征=质质质\n012路特征=120\n码距值=5\n大小比=0:3\n"
       "奇偶比=2:1\n投注类型=组六\n组选形态=123\n基本类型=ABC\n连号类型=顺序三连,十个两连\n"
       "隔号类型=两隔\n上下平特征=下平上\n大中小特征=小小中\n"},
      {"900",
       "奇数个数=1\n大数个数=1\n和值=9\n跨度=9\n余数=0\nAC值=2\n合值(尾数)=9\n平均值=3\n"
       "奇偶特征=奇偶偶\n大小特征=大小小\n质合特征=合合合\n012路特征=000\n码距值=16\n大小比=1:2\n"
       "奇偶比=1:2\n投注类型=组三\n组选形态=009\n基本类型=ABB\n连号类型=组三正连,百个两连\n"
       "隔号类型=不隔\n上下平特征=上下下\n大中小特征=大小小\n"},
      {"777",
       "奇数个数=3\n大数个数=3\n和值=21\n跨度=0\n余数=0\nAC值=1\n合值(尾数)=1\n平均值=7\n"
       "奇偶特征=奇奇奇\n大小特征=大大大\n质合特征=质质质\n012路特征=111\n码距值=7\n大小比=3:0\n"
       "奇偶比=3:0\n投注类型=组三\n组选形态=777\n基本类型=AAA\n连号类型=\n"
       "隔号类型=不隔\n上下平特征=平平平\n大中小特征=大大大\n"},
  };
  for (const auto& [n, expected] : cases) {
    Result r = Analyze({n});
    EXPECT_EQ(r.code, 0) << n;
    EXPECT_EQ(r.out, expected) << n;
    EXPECT_EQ(r.err, "") << n;
  }
}

TEST(AnalyzeTest, RejectsAnythingButThreeDigitsWithOneLine) {
  // Each input fails to be three plain ASCII digits: letters, four or two digits, empty, a leading
  // space, an embedded newline, and full-width digits.
  for (const char* bad : {"12a", "1234", "12", "", " 12", "1\n2", "１２３"}) {
    Result r = Analyze({bad});
    EXPECT_EQ(r.code, 2) << bad;
    EXPECT_EQ(r.out, "") << bad;
    ASSERT_FALSE(r.err.empty()) << bad;
    // The first newline being the last character means stderr is exactly one line, ending in a
    // newline.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line expected, got: " << r.err;
  }
  EXPECT_NE(Analyze({"12a"}).err.find("12a"), std::string::npos);  // the message names the argument
}

TEST(AnalyzeTest, WrongArgumentCountIsUsageError) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"135", "246"}}) {
    Result r = Analyze(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
  }
}

// Runs the built program; returns its exit status and standard output.
std::pair<int, std::string> RunProgram(const std::string& args) {
  // Stderr is thrown away, so the output returned is stdout alone; any redirection put in args
  // comes before 2>/dev/null and so applies to stdout.
  std::string command = std::string(KELTO_APP_DIR) + "/kelto " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::string out;
  char buffer[4096];
  // fread returns 0 at end of output or on an error, which ends the loop.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  int status = pclose(pipe);
  // pclose gives a wait status; a program that did not exit normally (for example, one killed by a
  // signal) is reported as -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(AnalyzeTest, ProgramPrintsAnalysisAndHelp) {
  auto [code, out] = RunProgram("analyze 135");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out, kAnalyze135);

  auto [help_code, help] = RunProgram("--help");
  EXPECT_EQ(help_code, 0);
  EXPECT_NE(help.find("analyze NUMBER"), std::string::npos);

  // A two-digit argument is refused with 2 by the real program, just as it is in the in-process
  // runs.
  EXPECT_EQ(RunProgram("analyze 13").first, 2);
  // A full disk behind the redirection: the output was lost, and the exit status says so.
  EXPECT_EQ(RunProgram("analyze 135 >/dev/full").first, 1);
}

}  // namespace
}  // namespace kelto::cli
