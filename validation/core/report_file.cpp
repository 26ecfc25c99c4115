#include "validation/core/report_file.h"

#include <string>

#include "common/text_file.h"

namespace kelto::validation {
namespace {

namespace fs = std::filesystem;

// Streams into the program's one atomic writer: the report replaces its target only when it is
// whole, and a device or a pipe (/dev/stdout) is written as it is.
class FileSink : public ReportSink {
 public:
  explicit FileSink(const fs::path& target) : writer_(target) {}
  void Write(std::string_view bytes) override { writer_.Write(bytes); }
  bool Commit(std::string& error) { return writer_.Commit(&error); }

 private:
  text::AtomicFileWriter writer_;
};

}  // namespace

ValidationSummary WriteReport(ReportSink& sink, ValidationPlan& plan, const DrawHistory& drawn,
                              std::int64_t issue, int count, WaitDialog* wait, ReportIndex* index) {
  ReportWriter writer(sink);
  writer.WriteHead();
  ValidationSummary summary = RunValidation(
      plan, drawn, issue, count,
      [&](const DrawOutcome& outcome) { writer.WriteDraw(plan.families(), outcome); }, wait);
  writer.WriteStatistics(summary.statistics, summary.draw_count);
  if (index) *index = writer.index();
  return summary;
}

ReportOutcome WriteReportFile(const fs::path& path, ValidationPlan& plan, const DrawHistory& drawn,
                              std::int64_t issue, int count, WaitDialog* wait) {
  ReportOutcome outcome;
  FileSink sink(path);
  outcome.summary = WriteReport(sink, plan, drawn, issue, count, wait, &outcome.index);
  outcome.written = sink.Commit(outcome.error);
  return outcome;
}

bool CopyReport(const fs::path& from, const fs::path& to, std::string* error) {
  std::string bytes;
  return text::ReadFileBytes(from, bytes, error) && text::WriteFileAtomic(to, bytes, error);
}

}  // namespace kelto::validation
