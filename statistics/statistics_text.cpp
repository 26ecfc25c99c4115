/*
 * Formats draw statistics as tab-separated text lines. DigitSummaryLines writes a title carrying
 * the draw count, then, for each digit group, a header of the digits 0 to 9 and four caption rows
 * filled from stats.digit. IndicatorTableLines writes a table's name, the kColumns header and one
 * line per row, either in stored order or in an order the caller gives. PercentText and MeanText
 * set the number formats that both of them use.
 */
#include "statistics/statistics_text.h"

#include <cstdio>

namespace kelto::stats {
namespace {

// The name at index g labels the group static_cast<DigitGroup>(g), so these four entries must stay
// in the same order as the group enumerators.
constexpr const char* kGroupNames[kDigitGroups] = {"百位", "十位", "个位", "分布"};
// This one array is both the header IndicatorTableLines writes and what IndicatorColumns hands the
// window, so the window's captions and the copied text agree; each data line in add writes its
// five cells in this same order.
constexpr const char* kColumns[] = {"值", "出现次数", "占比", "当前遗漏", "最大遗漏"};

// Tabs go only between cells, with none at the end; an empty vector gives an empty line.
std::string Join(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += '\t';
    line += cells[i];
  }
  return line;
}

}  // namespace

std::string PercentText(double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%", share * 100.0);
  return text;
}

std::string MeanText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The array converts to a span over all five captions, and the span stays valid after the call
// because kColumns has static storage duration.
std::span<const char* const> IndicatorColumns() { return kColumns; }

std::vector<std::string> DigitSummaryLines(const DrawStatistics& stats) {
  std::vector<std::string> lines;
  lines.push_back("号码遗漏\t最近" + std::to_string(stats.draws()) + "期");
  for (int g = 0; g < kDigitGroups; ++g) {
    const auto group = static_cast<DigitGroup>(g);
    std::vector<std::string> header = {kGroupNames[g]};
    for (int d = 0; d < 10; ++d) header.push_back(std::to_string(d));
    lines.push_back(Join(header));
    const char* captions[] = {"出现次数", "平均遗漏", "最大遗漏", "当前遗漏"};
    // k selects both the caption and the field, in matching order: 0 occurrences, 1 the average
    // through MeanText, 2 the largest omission, 3 the current omission.
    for (int k = 0; k < 4; ++k) {
      std::vector<std::string> cells = {captions[k]};
      for (int d = 0; d < 10; ++d) {
        const ValueFigures& f = stats.digit(group, d);
        cells.push_back(k == 0   ? std::to_string(f.occurrences)
                        : k == 1 ? MeanText(f.average_omission)
                        : k == 2 ? std::to_string(f.largest_omission)
                                 : std::to_string(f.current_omission));
      }
      lines.push_back(Join(cells));
    }
  }
  return lines;
}

std::vector<std::string> IndicatorTableLines(const IndicatorTable& table,
                                             std::span<const std::size_t> order) {
  std::vector<std::string> lines;
  lines.push_back(std::string(table.name));
  lines.push_back(Join({std::begin(kColumns), std::end(kColumns)}));
  auto add = [&](const ValueRow& row) {
    const ValueFigures& f = row.figures;
    lines.push_back(Join({row.value, std::to_string(f.occurrences), PercentText(f.share),
                          std::to_string(f.current_omission), std::to_string(f.largest_omission)}));
  };
  // With an order given, indices past the last row are skipped without notice, and an index listed
  // twice prints its row twice.
  if (order.empty()) {
    for (const ValueRow& row : table.rows) add(row);
  } else {
    for (std::size_t i : order) {
      if (i < table.rows.size()) add(table.rows[i]);
    }
  }
  return lines;
}

}  // namespace kelto::stats
