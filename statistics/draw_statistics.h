#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/draw_history.h"
#include "statistics/indicator_catalog.h"

// Every figure the trend chart, the statistics tables and the comparison show, computed in one walk
// over the draws held in memory. The window is the newest draws the figures cover, omissions
// included: a value missing since before the window shows the window's length, as the caption
// "统计最近N期" says.
namespace kelto::stats {

// The digit groups of the trend grid: the three positions, and the digit anywhere in the result.
enum DigitGroup { kHundreds, kTens, kUnits, kAnywhere, kDigitGroups };

// One draw of the window, as a row of the trend grid.
struct TrendRow {
  std::int64_t issue = 0;
  std::string result;
  int sum = 0;
  int span = 0;
  int ac = 0;
  // Per group and digit: 0 when the digit came in this draw, else its omission.
  std::array<std::array<int, 10>, kDigitGroups> omission{};
};

// A value's figures over the window.
struct ValueFigures {
  int occurrences = 0;
  double share = 0;             // occurrences / draws in the window
  double average_omission = 0;  // (draws - occurrences) / (occurrences + 1): the mean gap
  int current_omission = 0;     // at the newest draw
  int largest_omission = 0;     // the largest omission any draw of the window shows
};

struct ValueRow {
  std::string value;
  ValueFigures figures;
};

struct IndicatorTable {
  IndicatorId id;
  std::string_view name;
  std::vector<ValueRow> rows;  // every value the indicator takes, in its order
};

// The window choices the windows offer; 0 means every draw.
inline constexpr std::size_t kWindowChoices[] = {30, 50, 100, 200, 0};

class DrawStatistics {
 public:
  // Figures over the newest `window` draws of `history` (0, or more than there are: all of them).
  // Records whose result is not three digits are passed over.
  static DrawStatistics Compute(const DrawHistory& history, std::size_t window);

  std::size_t draws() const { return rows_.size(); }           // draws in the window
  const std::vector<TrendRow>& rows() const { return rows_; }  // oldest first
  const ValueFigures& digit(DigitGroup group, int digit) const { return digits_[group][digit]; }
  const std::vector<IndicatorTable>& tables() const { return tables_; }
  const IndicatorTable& table(IndicatorId id) const {
    return tables_[static_cast<std::size_t>(id)];
  }

 private:
  std::vector<TrendRow> rows_;
  std::array<std::array<ValueFigures, 10>, kDigitGroups> digits_{};
  std::vector<IndicatorTable> tables_;
};

}  // namespace kelto::stats
