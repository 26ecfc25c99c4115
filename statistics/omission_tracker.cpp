#include "statistics/omission_tracker.h"

#include <algorithm>

namespace kelto::stats {

OmissionTracker::OmissionTracker(int values, int window_start)
    : window_start_(window_start),
      last_(values, -1),
      occurrences_(values, 0),
      largest_(values, 0),
      current_(values, 0) {}

void OmissionTracker::Hit(int value, int draw) {
  if (value < 0 || value >= values() || last_[value] == draw) return;
  // Omissions grow by one a draw between hits, so the largest of a run is its value just before the
  // next hit: only runs that reach into the window count.
  const int before = draw - 1;
  if (before >= window_start_) largest_[value] = std::max(largest_[value], before - last_[value]);
  last_[value] = draw;
  if (draw >= window_start_) ++occurrences_[value];
}

void OmissionTracker::Finish(int last_draw) {
  for (int v = 0; v < values(); ++v) {
    current_[v] = last_draw < 0 ? 0 : last_draw - last_[v];
    if (last_draw >= window_start_) largest_[v] = std::max(largest_[v], current_[v]);
  }
}

}  // namespace kelto::stats
