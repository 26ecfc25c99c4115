#pragma once

#include <array>
#include <string>
#include <utility>

// How the wrong totals of the validated draws spread: six rows (one, two, three, four, more than
// four wrong items, all right) and ten ranges of wrong totals, each with its occurrences and its
// omissions. Draws are recorded newest first.
//
// An omission is a run of draws between occurrences of an event. The current omission is the run
// before the newest occurrence (0 when the newest draw holds it), the largest the longest run
// between the newest and the oldest occurrence; the draws after the oldest occurrence are no
// omission, and an event that never holds has 0 for both. The rows two, three and four measure
// their omissions on the wider events 1..2, 1..3, 1..4 and "more than four" on 1 and more, while
// their occurrences count the exact totals.
namespace kelto::validation {

struct EventTrack {
  int occurrences = 0;
  int current = 0;
  int largest = 0;
  int gap = 0;  // draws since the last occurrence of the omission event
  bool seen = false;

  void Record(bool occurs, bool ends_omission);
};

class StatisticsBlock {
 public:
  static constexpr int kRows = 6;
  static constexpr int kAllRightRow = 5;  // the draws with no wrong item
  static constexpr int kRanges = 10;
  static constexpr std::array<std::pair<int, int>, kRanges> kRangeBounds = {
      {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};

  void Record(int wrong_total);
  // In report order: one, two, three, four, more than four wrong, all right.
  const EventTrack& row(int i) const { return rows_[i]; }
  const EventTrack& range(int i) const { return ranges_[i]; }

 private:
  std::array<EventTrack, kRows> rows_{};
  std::array<EventTrack, kRanges> ranges_{};
};

// occurrences ÷ draws × 100 with two decimals, rounded half up ("8.33"); "0.00" without draws.
std::string Percentage(int occurrences, int draws);

}  // namespace kelto::validation
