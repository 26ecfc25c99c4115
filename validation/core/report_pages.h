#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "validation/core/report_writer.h"

// The report as a window shows it. A browser widget lays out HTML tables slowly (on the order of a
// second for 300 KB, far more for a table with thousands of rows under one rowspan), so a large
// report is shown in pages: the statistics on top, then the column header and as many draw tables
// as fit a byte budget. A draw table beyond the budget on its own is not laid out: a line names
// the draw and its counts, and the whole report is for the desktop's browser. A report within the
// budget is shown as written.
namespace kelto::validation {

// Measured with the heavy bench setup: a page of this size lays out in about half a second on a
// loaded two-core machine.
inline constexpr std::uint64_t kReportPageBytes = 160 * 1024;

struct ReportPage {
  std::size_t first = 0;  // draws [first, last)
  std::size_t last = 0;
};

// One page when the whole report fits the budget, else consecutive pages of draws (at least one
// draw each, and one empty page for a report without draws).
std::vector<ReportPage> PlanPages(const ReportIndex& index,
                                  std::uint64_t budget = kReportPageBytes);

// Whether the report is shown as written, on one page.
inline bool ShownWhole(const ReportIndex& index, std::uint64_t budget = kReportPageBytes) {
  return index.size <= budget;
}

// The HTML of a page, UTF-8, read from the written report `file`. False when the file cannot be
// read as the index says.
bool ReadReportPage(const std::filesystem::path& file, const ReportIndex& index,
                    const ReportPage& page, std::string& html,
                    std::uint64_t budget = kReportPageBytes);

}  // namespace kelto::validation
