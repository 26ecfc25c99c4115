#include "statistics/omission_tracker.h"

#include <algorithm>

namespace kelto::stats {

OmissionTracker::OmissionTracker(int values)
    : last_(values, -1), occurrences_(values, 0), largest_(values, 0), current_(values, 0) {}

void OmissionTracker::Hit(int value, int draw) {
  if (value < 0 || value >= values() || last_[value] == draw) return;
  // Omissions grow by one a draw between hits, so the largest of a run is its value just before the
  // next hit.
  largest_[value] = std::max(largest_[value], draw - 1 - last_[value]);
  last_[value] = draw;
  ++occurrences_[value];
}

void OmissionTracker::Finish(int last_draw) {
  for (int v = 0; v < values(); ++v) {
    current_[v] = last_draw < 0 ? 0 : last_draw - last_[v];
    largest_[v] = std::max(largest_[v], current_[v]);
  }
}

}  // namespace kelto::stats
