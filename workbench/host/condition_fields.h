#pragma once

#include <array>
#include <string>

#include "workbench/selection/filter_panel.h"

// The read-only condition fields of the condition rows and what an editor module's three messages
// do to them and to their rows. The text lives in the panel (the filter run and the settings file
// read it); whether the field is usable is this class's own state, since only the messages change
// it.
namespace kelto {

class ConditionFields {
 public:
  bool enabled(int row) const { return enabled_[row]; }
  void Reset() { enabled_.fill(false); }

  // base: the editor handed over `text`.
  void HandOver(FilterPanel& panel, int row, std::string text);
  // base + "Cancel": the editor closed without handing over; a row left without text is switched
  // off.
  void Cancel(FilterPanel& panel, int row);
  // base + "Null": the editor handed over nothing; the row is emptied and switched off.
  void Null(FilterPanel& panel, int row);

 private:
  std::array<bool, kRowCount> enabled_{};
};

}  // namespace kelto
