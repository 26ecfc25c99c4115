/*
 * Does the validation window's work from files. Run reads the filter section of the settings file,
 * reads the draw database once per session, parses the window's issue and writes the report
 * through WriteReportFile. Save copies that report and Close deletes it. Every call uses the same
 * report file in the program folder.
 */
#include "validation/core/checkout_session.h"

#include <charconv>
#include <system_error>

#include "common/text.h"
#include "database/draw_history_reader.h"
#include "validation/core/filter_section.h"

namespace kelto::validation {

namespace fs = std::filesystem;

CheckoutSession::CheckoutSession(fs::path program_folder, fs::path database, std::string issue)
    : folder_(std::move(program_folder)),
      database_(std::move(database)),
      issue_(std::move(issue)) {}

CheckoutRun CheckoutSession::Run(int count, const std::function<WaitDialog*()>& open_wait) {
  CheckoutRun run;
  std::vector<std::string> lines;
  std::string error;
  if (!ReadFilterSection(folder_ / kTempSettingsName, lines, &error)) {
    run.message = "无法读取设置文件 " + std::string(kTempSettingsName) + "：" + error;
    return run;
  }
  if (!drawn_) {
    std::error_code ec;
    // The file check comes first, so a missing database gives the message below instead of a read.
    // drawn_ stays empty on failure, so the next run tries again.
    if (fs::is_regular_file(database_, ec)) drawn_ = DrawHistoryReader(database_).AllDrawn();
    if (!drawn_) {
      run.message = "无法读取开奖数据库：" + database_.string();
      return run;
    }
  }
  // An issue that is no number lists no draws: an empty report with zero statistics.
  const std::string_view issue_text = text::Trim(issue_);
  std::int64_t issue = 0;
  auto [end, ec] = std::from_chars(issue_text.data(), issue_text.data() + issue_text.size(), issue);
  // Trailing text stops the parse: "12a" stops at 'a', so both the issue and the count go to the
  // report as 0.
  const bool numeric =
      !issue_text.empty() && ec == std::errc() && end == issue_text.data() + issue_text.size();
  ValidationPlan plan(lines);
  WaitDialog* wait = open_wait ? open_wait() : nullptr;
  ReportOutcome outcome =
      WriteReportFile(report_path(), plan, *drawn_, numeric ? issue : 0, numeric ? count : 0, wait);
  run.summary = outcome.summary;
  run.index = std::move(outcome.index);
  run.ok = outcome.written;
  if (!run.ok) run.message = "无法写入验证结果：" + outcome.error;
  return run;
}

bool CheckoutSession::Save(const fs::path& to, std::string& message) const {
  std::string error;
  if (CopyReport(report_path(), to, &error)) return true;
  message = "无法保存验证结果到 " + to.string() + "：" + error;
  return false;
}

void CheckoutSession::Close() {
  std::error_code ec;
  fs::remove(report_path(), ec);
}

}  // namespace kelto::validation
