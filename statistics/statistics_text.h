#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "statistics/draw_statistics.h"

// The statistics as plain text lines, columns separated by tabs so that they paste into a
// spreadsheet and split easily in a script: what "复制" puts on the clipboard and what `kelto
// stats` prints.
namespace kelto::stats {

std::string PercentText(double share);  // 0.1234 -> "12.34%"
std::string MeanText(double value);     // one decimal: "4.3"

// The summary rows of the trend grid (出现次数, 平均遗漏, 最大遗漏, 当前遗漏) for each digit group.
std::vector<std::string> DigitSummaryLines(const DrawStatistics& stats);

// One indicator's table: a title line, a header and a line per value, in `order` (indices into the
// table's rows; every row in its own order when empty).
std::vector<std::string> IndicatorTableLines(const IndicatorTable& table,
                                             std::span<const std::size_t> order = {});

// The column captions of an indicator table, shared with the window.
std::span<const char* const> IndicatorColumns();

}  // namespace kelto::stats
