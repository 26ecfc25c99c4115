// The XML the program reads from outside: the update description from the web, Data/SoftInfo.xml
// and the draw service's answer, turned into statements (every built statement must keep its
// values inside their quotes).
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/soft_info.h"
#include "launcher/refresher.h"
#include "workbench/update/draw_answer_check.h"
#include "workbench/update/draw_statements.h"

// libFuzzer's default input length (4 KB) nests a thousand elements at most; a stack-breaking
// answer needs tens of thousands. Unless the run sets its own -max_len, this one applies.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i)
    if (std::strncmp((*argv)[i], "-max_len=", 9) == 0) return 0;
  static std::vector<char*> args(*argv, *argv + *argc);
  static char max_len[] = "-max_len=300000";
  args.insert(args.begin() + 1, max_len);
  args.push_back(nullptr);
  *argc += 1;
  *argv = args.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kelto::TRefresher refresher(bytes);
  refresher.CheckVersion("1.0.0");
  kelto::SoftInfo info;
  std::string error;
  kelto::ParseSoftInfo(bytes, "fuzz", info, error);

  kelto::DrawStatementList statements;
  const auto check = [](const kelto::AnswerDraw& draw, std::string&) -> std::optional<bool> {
    return draw.issue.back() % 2 == 0;
  };
  if (kelto::BuildDrawStatements(bytes, check, statements, error)) {
    for (const std::string& s : statements) {
      // Outside its quoted values a statement holds only its own words, issue numbers and
      // punctuation: no attribute text escaped its quotes.
      bool quoted = false;
      for (char c : s) {
        if (c == '\'') {
          quoted = !quoted;  // a doubled quote inside a value leaves and re-enters at once
        } else if (!quoted && !std::isalnum(static_cast<unsigned char>(c)) &&
                   std::string_view("_(),= ").find(c) == std::string_view::npos) {
          __builtin_trap();
        }
      }
      if (quoted) __builtin_trap();
    }
  }
  // The update's own check: any answer is refused or counted consistently.
  kelto::DrawAnswerCheck answer_check({{2024001, {"123", ""}}, {2024002, {"", ""}}}, 2024001);
  kelto::DrawStatementList checked;
  if (kelto::BuildDrawStatements(bytes, std::ref(answer_check), checked, error)) {
    if (answer_check.arrived() + answer_check.changed() > static_cast<int>(checked.size()) ||
        answer_check.corrections().count > answer_check.changed())
      __builtin_trap();
  }
  kelto::LeadingDrawDate(bytes);
  return 0;
}
