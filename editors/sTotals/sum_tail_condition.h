#pragma once

#include <array>
#include <string>
#include <string_view>

// Sum-tail conditions: "K|和尾值:" (keep) or "D|和尾值:" (remove) followed by the ticked tails,
// ascending, joined by ',', e.g. D|和尾值:1,3,8.
namespace kelto::editors {

// The tails a condition can tick, in line order.
inline constexpr std::array<const char*, 10> kSumTailNames = {"0", "1", "2", "3", "4",
                                                              "5", "6", "7", "8", "9"};
inline constexpr std::string_view kSumTailLabel = "和尾值";

using SumTails = std::array<bool, kSumTailNames.size()>;

std::string SumTailCondition(bool keep, const SumTails& ticked);

struct SumTailRow {
  bool keep = false;
  SumTails ticked{};
};

// A row read back: "保留" when it holds "K|" anywhere; the pieces after its first ':' that name a
// tail tick it, others are ignored.
SumTailRow ParseSumTailRow(std::string_view row);

}  // namespace kelto::editors
