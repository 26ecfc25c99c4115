#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "validation/core/draw_outcome.h"
#include "validation/core/family_items.h"
#include "validation/core/statistics_block.h"

// The validation report: one GBK page (no byte-order mark) whose three lines end after the opening
// body tag, after the column header and at the very end. The page is written as the run goes, draw
// by draw, into a sink: it is never held whole, however many draws and items there are.
namespace kelto::validation {

class ReportSink {
 public:
  virtual ~ReportSink() = default;
  virtual void Write(std::string_view gbk) = 0;
};

// Where the parts of a written report start, in bytes, and what each draw table holds: what a
// viewer pages by without reading the page.
struct ReportIndex {
  struct Draw {
    std::uint64_t start = 0;  // its table; it ends where the next part starts
    std::string line;         // issue "-" result
    int rows = 0;
    int wrong = 0;
  };
  std::uint64_t head_size = 0;        // the head and the column header, both lines
  std::uint64_t first_line_size = 0;  // the head alone, to the end of its line
  std::vector<Draw> draws;
  std::uint64_t statistics_start = 0;
  std::uint64_t size = 0;
};

class ReportWriter {
 public:
  explicit ReportWriter(ReportSink& sink);
  ~ReportWriter();

  void WriteHead();
  // One table: the draw cell, then one block per family that has items.
  void WriteDraw(const std::vector<FamilyItems>& families, const DrawOutcome& outcome);
  // The two statistics tables and the end of the page. `draw_count` divides the occurrences.
  void WriteStatistics(const StatisticsBlock& block, int draw_count);
  // Hands what is buffered to the sink (done by WriteStatistics and the destructor too).
  void Flush();

  const ReportIndex& index() const { return index_; }

 private:
  void Append(std::string_view bytes) { buffer_.append(bytes); }
  void AppendNumber(long long n);
  std::uint64_t position() const { return flushed_ + buffer_.size(); }

  ReportSink& sink_;
  std::string buffer_;
  std::uint64_t flushed_ = 0;
  ReportIndex index_;
};

}  // namespace kelto::validation
