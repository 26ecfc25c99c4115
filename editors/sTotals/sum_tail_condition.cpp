/*
 * Writes and reads sum-tail condition rows through the shared ticked-list helpers, using the label
 * 和尾值 and the ten tail digits as captions.
 */
#include "editors/sTotals/sum_tail_condition.h"

#include "editors/frame/ticked_list.h"

namespace kelto::editors {

std::string SumTailCondition(bool keep, const SumTails& ticked) {
  return TickedListCondition(keep, kSumTailLabel, kSumTailNames, ticked);
}

SumTailRow ParseSumTailRow(std::string_view row) {
  SumTailRow parsed;
  parsed.keep = ParseTickedList(row, kSumTailNames, parsed.ticked);
  return parsed;
}

}  // namespace kelto::editors
