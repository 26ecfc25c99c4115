#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "workbench/selection/filter_panel.h"

// Why the filter run kept or dropped one bet (CompiledPanel::Judge), and its one-line form for
// `kelto filter --explain`.
namespace kelto {

// One row that failed a bet.
struct RowFailure {
  int row = 0;             // row index
  bool tolerated = false;  // counted against the total range instead of dropping the bet there
  int value = 0;           // range and kill rows: the bet's value that failed
  int band_failures = 0;   // condition rows: the failing lines the row's band counted
  // Condition rows: the failing lines in the order the row met them (super-filter lines as
  // expanded); when the row failed only because fewer lines failed than its band asks for, the
  // band line comes last.
  std::vector<std::string> lines;
};

struct BetVerdict {
  bool kept = true;
  int total_failures = 0;  // the failures counted against the total range
  int min_total = 0;
  int max_total = 0;
  // Dropped after the last row because the count lay outside [min_total, max_total].
  bool outside_total = false;
  // The rows that failed, in row order, up to the one that dropped the bet (rows after it are not
  // looked at, as in the run).
  std::vector<RowFailure> failures;
};

// The reasons of a verdict in one line: "row:what|row:what|...", in the order the run met them, the
// one that decided last. `what` is
//   - for a range row its bounds and, in brackets, the bet's value:   和数值:3-24(25)
//   - for a kill row its checked digits and the bet's value:          杀百位:0123(0)
//   - for a condition row one failing line, as it stands in the text: 和值过滤:K\|和值为:6
//     (each failing line of the row is an item of its own; a band line last means too few
//     lines failed for the band)
//   - for the total range, when the count fell outside it:            总容错:1-2(0)
// Inside an item a "|" is written "\|" (so the "|" of every condition line is), a "\" is written
// "\\", and a tab, CR or LF "\t", "\r", "\n": every unescaped "|" separates two items. Empty for a
// kept bet.
std::string FormatVerdictReasons(const BetVerdict& verdict, const FilterPanel& panel);

}  // namespace kelto
