// Any byte string as the lines of the super filter: expanded against a history, then judged.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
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
  // Kept from run to run, the expansion moved by one draw gives what a fresh one gives, and its
  // lines' verdicts over all numbers are the text's.
  kelto::StatisticExpander expander(lines, kelto::LineTest::kSuperRelation);
  std::span<const kelto::DrawRecord> earlier = history.all();
  for (int step = 0; step < 3 && !earlier.empty(); ++step, earlier = earlier.subspan(1)) {
    kelto::ExpansionBudget fresh_budget, moved_budget;
    const std::vector<std::string> fresh =
        kelto::ExpandStatisticLines(lines, earlier, &fresh_budget);
    const std::vector<kelto::CompiledLine>& moved = expander.Lines(earlier, moved_budget);
    if (moved.size() != fresh.size() || fresh_budget.exhausted() != moved_budget.exhausted())
      __builtin_trap();
    for (std::size_t i = 0; i < fresh.size(); ++i)
      if (moved[i].text() != fresh[i]) __builtin_trap();
  }
  static const kelto::RunContext context(history, 1000);
  kelto::CompiledConditionText text =
      kelto::CompiledConditionText::FromLines(expanded, kelto::LineTest::kSuperRelation);
  const std::bitset<1000> failing = text.FailingNumbers(context);
  for (const char* number : {"123", "007", "999"})
    if (failing.test(std::stoul(number)) == text.Test(number, context).holds) __builtin_trap();
  return 0;
}
