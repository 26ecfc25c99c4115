// Any byte string as the lines of the super filter: expanded against a history, then judged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/run_context.h"
#include "engine/statistic_expansion.h"
#include "fuzz/fuzz_history.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kelto::DrawHistory history = kelto::fuzz::FuzzHistory();
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n')
      lines.emplace_back();
    else
      lines.back() += static_cast<char>(data[i]);
  }
  kelto::ExpansionBudget budget;
  std::vector<std::string> expanded = kelto::ExpandStatisticLines(lines, history.all(), &budget);
  // Whatever the lines hold, the expansion stays inside the run's bound.
  if (expanded.size() > lines.size() + kelto::kMaxExpandedLines ||
      budget.bytes() > kelto::kMaxExpandedBytes)
    __builtin_trap();
  // Lines without "%" survive in their places.
  std::size_t plain = 0;
  for (const std::string& line : lines) {
    if (line.find('%') != std::string::npos) continue;
    if (plain >= expanded.size() || expanded[plain] != line) __builtin_trap();
    ++plain;
  }
  static const kelto::RunContext context(history, 1000);
  kelto::CompiledConditionText text =
      kelto::CompiledConditionText::FromLines(expanded, kelto::LineTest::kSuperRelation);
  (void)text.Test("123", context);
  return 0;
}
