// The XML the program reads from outside: the update description from the web, Data/SoftInfo.xml
// and the draw service's answer, turned into statements (every built statement must keep its
// values inside their quotes).
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/soft_info.h"
#include "launcher/refresher.h"
#include "workbench/update/draw_answer_check.h"
#include "workbench/update/draw_statements.h"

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
