#include "editors/sTotals/sum_tail_condition.h"

#include "editors/frame/ticked_list.h"

namespace kelto::editors {
namespace {

constexpr const char* kTails[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

}  // namespace

std::string SumTailCondition(bool keep, const SumTails& ticked) {
  return TickedListCondition(keep, "和尾值", kTails, ticked);
}

SumTailRow ParseSumTailRow(std::string_view row) {
  SumTailRow parsed;
  parsed.keep = ParseTickedList(row, kTails, parsed.ticked);
  return parsed;
}

}  // namespace kelto::editors
