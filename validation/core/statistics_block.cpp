/*
 * Counts events and omissions over draws fed newest first. StatisticsBlock::Record turns each
 * draw's wrong total into one EventTrack::Record call per row and per range.
 */
#include "validation/core/statistics_block.h"

#include <algorithm>
#include <cstdint>

namespace kelto::validation {

void EventTrack::Record(bool occurs, bool ends_omission) {
  if (occurs) ++occurrences;
  if (!ends_omission) {
    ++gap;
    return;
  }
  // Only the first omission to end, the newest one, sets `current`. Example: events at the third
  // and seventh draws give current 2 and largest 3.
  if (!seen) current = gap;
  seen = true;
  largest = std::max(largest, gap);
  gap = 0;
}

void StatisticsBlock::Record(int w) {
  rows_[0].Record(w == 1, w == 1);
  rows_[1].Record(w == 2, w >= 1 && w <= 2);
  rows_[2].Record(w == 3, w >= 1 && w <= 3);
  rows_[3].Record(w == 4, w >= 1 && w <= 4);
  rows_[4].Record(w > 4, w >= 1);
  rows_[5].Record(w == 0, w == 0);
  for (int i = 0; i < kRanges; ++i) {
    const bool in = kRangeBounds[i].first <= w && w <= kRangeBounds[i].second;
    ranges_[i].Record(in, in);
  }
}

std::string Percentage(int occurrences, int draws) {
  if (draws <= 0) return "0.00";
  // Hundredths of a percent, rounded half up in integers: no binary fraction decides a tie.
  const std::int64_t hundredths = (static_cast<std::int64_t>(occurrences) * 20000 + draws) /
                                  (2 * static_cast<std::int64_t>(draws));
  std::string digits = std::to_string(hundredths / 100);
  const int fraction = static_cast<int>(hundredths % 100);
  digits += '.';
  digits += static_cast<char>('0' + fraction / 10);
  digits += static_cast<char>('0' + fraction % 10);
  return digits;
}

}  // namespace kelto::validation
