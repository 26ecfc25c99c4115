#pragma once

#include <array>
#include <string>
#include <string_view>

// Sum-tail conditions: "K|和尾值:" (keep) or "D|和尾值:" (remove) followed by the ticked tails,
// ascending, joined by ',', e.g. D|和尾值:1,3,8.
namespace kelto::editors {

using SumTails = std::array<bool, 10>;

std::string SumTailCondition(bool keep, const SumTails& ticked);

struct SumTailRow {
  bool keep = false;
  SumTails ticked{};
};

// A row read back: "保留" when it holds "K|" anywhere; the pieces after its first ':' that name a
// tail tick it, others are ignored.
SumTailRow ParseSumTailRow(std::string_view row);

}  // namespace kelto::editors
