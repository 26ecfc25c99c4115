/*
 * Splits a report into pages by its index and reads one page back from the written file. PlanPages
 * groups consecutive draw tables by their byte sizes. ReadReportPage seeks to the parts the index
 * locates, converts them from GBK to UTF-8 and puts a one-line summary in place of any table over
 * the budget. Given the same budget, the two functions agree on which tables are summarised.
 */
#include "validation/core/report_pages.h"

#include <fstream>

#include "common/text.h"

namespace kelto::validation {
namespace {

// A draw table ends where the next one begins; the last one ends where the statistics start.
std::uint64_t DrawEnd(const ReportIndex& index, std::size_t d) {
  return d + 1 < index.draws.size() ? index.draws[d + 1].start : index.statistics_start;
}

// Appends bytes [from, to) of the file after what `out` already holds; false when the range is
// reversed or the file ends early.
bool ReadRange(std::ifstream& in, std::uint64_t from, std::uint64_t to, std::string& out) {
  if (to < from) return false;
  const std::size_t at = out.size();
  out.resize(at + (to - from));
  in.seekg(static_cast<std::streamoff>(from));
  in.read(out.data() + at, static_cast<std::streamsize>(to - from));
  return static_cast<std::uint64_t>(in.gcount()) == to - from;
}

}  // namespace

std::vector<ReportPage> PlanPages(const ReportIndex& index, std::uint64_t budget) {
  const std::size_t n = index.draws.size();
  if (ShownWhole(index, budget) || n == 0) return {{0, n}};
  std::vector<ReportPage> pages;
  std::size_t first = 0;
  std::uint64_t bytes = 0;
  for (std::size_t d = 0; d < n; ++d) {
    const std::uint64_t size = DrawEnd(index, d) - index.draws[d].start;
    // An outsized table is shown as one line: counted as a small table, so that a page of them
    // stays a page.
    const std::uint64_t shown = size <= budget ? size : 512;
    // The `d > first` test keeps at least one table on each page, even one over the budget.
    // Example with budget 100 and sizes 60, 50, 30: 60 + 50 passes 100, so the pages are [0,1) and
    // [1,3).
    if (d > first && bytes + shown > budget) {
      pages.push_back({first, d});
      first = d;
      bytes = 0;
    }
    bytes += shown;
  }
  pages.push_back({first, n});
  return pages;
}

bool ReadReportPage(const std::filesystem::path& file, const ReportIndex& index,
                    const ReportPage& page, std::string& html, std::uint64_t budget) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string gbk;
  if (ShownWhole(index, budget)) {
    if (!ReadRange(in, 0, index.size, gbk)) return false;
    html = text::GbkToUtf8(gbk);
    return true;
  }
  // The head to the opening body tag, the statistics without the page's end, the column header.
  constexpr std::string_view kEnd = "</body></html>\r\n";
  // A shorter file cannot hold the statistics and the page's end, and the subtraction below would
  // go below zero.
  if (index.size < index.statistics_start + kEnd.size()) return false;
  if (!ReadRange(in, 0, index.first_line_size, gbk) ||
      !ReadRange(in, index.statistics_start, index.size - kEnd.size(), gbk) ||
      !ReadRange(in, index.first_line_size, index.head_size, gbk))
    return false;
  html = text::GbkToUtf8(gbk);
  for (std::size_t d = page.first; d < page.last && d < index.draws.size(); ++d) {
    const ReportIndex::Draw& draw = index.draws[d];
    const std::uint64_t end = DrawEnd(index, d);
    if (end - draw.start <= budget) {
      gbk.clear();
      if (!ReadRange(in, draw.start, end, gbk)) return false;
      html += text::GbkToUtf8(gbk);
    } else {
      html +=
          "<table border=\"1\" width=\"630\" cellspacing=\"0\" cellpadding=\"0\" "
          "align=\"center\"><tr align=\"center\"><td nowrap width=\"80\">" +
          draw.line + "</td><td width=\"550\">" + std::to_string(draw.rows) + " 个条件，错 " +
          std::to_string(draw.wrong) +
          " 个。此期表格过大，请在浏览器中查看完整报告。</td></tr></table>";
    }
  }
  // The statistics were read without the page's end, so the page is closed here once, after the
  // last table.
  html += "</body></html>";
  return true;
}

}  // namespace kelto::validation
