#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/wait_dialog.h"
#include "database/draw_history.h"
#include "validation/core/report_writer.h"
#include "validation/core/validation_run.h"

// The run and its report in one step: the head, one table per draw as the draw is judged, the
// statistics. The file is written beside its target and renamed over it only when the whole report
// is there, so a report that cannot be written leaves the old file as it was.
namespace kelto::validation {

struct ReportOutcome {
  bool written = false;
  std::string error;  // why the file could not be written
  ValidationSummary summary;
  ReportIndex index;
};

// The whole report into `sink`.
ValidationSummary WriteReport(ReportSink& sink, ValidationPlan& plan, const DrawHistory& drawn,
                              std::int64_t issue, int count, WaitDialog* wait = nullptr,
                              ReportIndex* index = nullptr);

ReportOutcome WriteReportFile(const std::filesystem::path& path, ValidationPlan& plan,
                              const DrawHistory& drawn, std::int64_t issue, int count,
                              WaitDialog* wait = nullptr);

// A copy of a written report to a place the user chose, replacing what is there; the old file
// stays when the copy fails. False with the reason.
bool CopyReport(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string* error);

}  // namespace kelto::validation
