// The validation reads the filter section of ~Temp.ksx, which any editor module or user may have
// written: any bytes must give a report of three CR LF lines whose counts add up, and no crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "common/text_file.h"
#include "fuzz/fuzz_history.h"
#include "validation/core/filter_section.h"
#include "validation/core/report_file.h"

namespace {

class Sink : public kelto::validation::ReportSink {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelto::validation;
  static const kelto::DrawHistory history = kelto::fuzz::FuzzHistory();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines =
      FilterSectionLines(kelto::text::SplitLines(kelto::text::GbkToUtf8(bytes)));
  ValidationPlan plan(lines);
  Sink sink;
  ReportIndex index;
  const ValidationSummary summary = WriteReport(sink, plan, history, 1001, 12, nullptr, &index);

  // Three lines, each ended by CR LF, the last at the very end.
  int breaks = 0;
  for (std::size_t i = 0; i < sink.text.size(); ++i) {
    if (sink.text[i] == '\n' && (i == 0 || sink.text[i - 1] != '\r')) std::abort();
    if (sink.text[i] == '\r' && (i + 1 >= sink.text.size() || sink.text[i + 1] != '\n'))
      std::abort();
    breaks += sink.text[i] == '\r';
  }
  if (breaks != 3 || sink.text.size() < 2 || sink.text.back() != '\n') std::abort();
  if (index.size != sink.text.size() || index.draws.size() != 12) std::abort();
  int occurrences = 0;
  for (int r = 0; r < StatisticsBlock::kRows; ++r)
    occurrences += summary.statistics.row(r).occurrences;
  if (occurrences != summary.validated) std::abort();
  for (const ReportIndex::Draw& draw : index.draws) {
    // The statistical items are expanded at the first draw, so the rows are counted after the run.
    std::size_t now = 0;
    for (const FamilyItems& family : plan.families()) now += family.size();
    if (static_cast<std::size_t>(draw.rows) != now || draw.wrong > draw.rows) std::abort();
  }
  return 0;
}
