#include "validation/core/report_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace kelto::validation {
namespace {

namespace fs = std::filesystem;

// Streams into a temporary file beside the target. The first failure is kept and the rest of the
// report is dropped; Commit renames only a complete file.
class FileSink : public ReportSink {
 public:
  explicit FileSink(const fs::path& target) : target_(target) {
    temporary_ = target;
    temporary_ += ".part";
    file_ = std::fopen(temporary_.c_str(), "wb");
    if (!file_) Fail("cannot create " + temporary_.string());
  }
  ~FileSink() override {
    if (file_) std::fclose(file_);
    if (!committed_) {
      std::error_code ec;
      fs::remove(temporary_, ec);
    }
  }

  void Write(std::string_view bytes) override {
    if (!error_.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
      Fail("cannot write " + temporary_.string());
  }

  bool Commit(std::string& error) {
    if (error_.empty() && std::fclose(file_) != 0) Fail("cannot write " + temporary_.string());
    file_ = nullptr;
    if (error_.empty()) {
      std::error_code ec;
      fs::rename(temporary_, target_, ec);
      if (ec) error_ = "cannot replace " + target_.string() + ": " + ec.message();
    }
    committed_ = error_.empty();
    error = error_;
    return committed_;
  }

 private:
  void Fail(const std::string& what) {
    if (error_.empty()) error_ = what + ": " + std::strerror(errno);
  }

  fs::path target_, temporary_;
  std::FILE* file_ = nullptr;
  std::string error_;
  bool committed_ = false;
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
  fs::path temporary = to;
  temporary += ".part";
  std::error_code ec;
  fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(temporary, to, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    if (error) *error = ec.message();
    return false;
  }
  return true;
}

}  // namespace kelto::validation
