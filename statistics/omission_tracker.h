#pragma once

#include <vector>

// Occurrences and omissions of a set of values over draws walked oldest first. A value's omission
// at a draw is the number of draws since it last came (0 in a draw where it came; counted from the
// first draw of the walk when it never came). The walk is the window the user chose and nothing
// before it, so every figure a window shows is a figure of that window.
namespace kelto::stats {

class OmissionTracker {
 public:
  explicit OmissionTracker(int values);

  // Value `value` came in draw `draw`. Draws are walked in order; a value reported twice for one
  // draw counts once.
  void Hit(int value, int draw);

  // The omission of `value` at draw `draw`, after that draw's hits were reported.
  int OmissionAt(int value, int draw) const { return draw - last_[value]; }

  // Closes the walk after draw `last_draw`; afterwards the figures below are final.
  void Finish(int last_draw);

  int values() const { return static_cast<int>(last_.size()); }
  int occurrences(int value) const { return occurrences_[value]; }
  int current(int value) const { return current_[value]; }
  int largest(int value) const { return largest_[value]; }

 private:
  std::vector<int> last_;  // the draw the value last came in; -1 before its first
  std::vector<int> occurrences_;
  std::vector<int> largest_;
  std::vector<int> current_;
};

}  // namespace kelto::stats
