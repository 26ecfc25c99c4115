// Any byte string as the condition text of any row, judged for a number (or a broken bet) under a
// run with history and under one without.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/run_context.h"
#include "fuzz/fuzz_history.h"

namespace {

const kelto::DrawHistory& History() {
  static const kelto::DrawHistory history = kelto::fuzz::FuzzHistory();
  return history;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  constexpr int kTests = static_cast<int>(kelto::LineTest::kSuperRelation) + 1;
  const auto test = static_cast<kelto::LineTest>(data[0] % kTests);
  // Mostly three digits; a high bit keeps the raw byte, so broken bets are judged too.
  std::string number;
  for (int i = 1; i <= 3; ++i)
    number += (data[i] & 0x80) && (data[i] & 0x40) ? static_cast<char>(data[i])
                                                   : static_cast<char>('0' + data[i] % 10);
  if (data[1] == 0xFF) number.pop_back();
  const std::string_view text(reinterpret_cast<const char*>(data) + 4, size - 4);

  static const kelto::RunContext with_history(History(), 1000);
  static const kelto::RunContext without_history(History(), 961);  // before the oldest draw
  for (const kelto::RunContext* context : {&with_history, &without_history}) {
    kelto::CompiledConditionText compiled = context->Compile(text, test);
    kelto::TextVerdict verdict = compiled.Test(number, *context);
    if (verdict.failed_lines < 0 ||
        verdict.failed_lines > static_cast<int>(compiled.lines().size()))
      __builtin_trap();
    for (const kelto::CompiledLine& line : compiled.lines()) (void)line.Holds(number, *context);
  }
  return 0;
}
