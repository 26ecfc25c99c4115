#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/module_contract.h"
#include "common/wait_dialog.h"
#include "database/draw_history.h"
#include "validation/core/report_file.h"

// What the validation window does, without the window: each run reads the filter section of the
// workbench's ~Temp.ksx, validates the draws before the window's issue and rewrites
// ~HistoryCheck.html in the program folder; a save copies that file; closing deletes it.
namespace kelto::validation {

inline constexpr const char* kReportFile = "~HistoryCheck.html";

struct CheckoutRun {
  bool ok = false;      // a report was written
  std::string message;  // why not, for the user
  ValidationSummary summary;
  ReportIndex index;
};

class CheckoutSession {
 public:
  // `database`: the draw database file; `issue`: the workbench's issue, as its list shows it.
  CheckoutSession(std::filesystem::path program_folder, std::filesystem::path database,
                  std::string issue);

  const std::string& issue() const { return issue_; }
  std::filesystem::path report_path() const { return folder_ / kReportFile; }

  // A whole new run over the last `count` draws. `open_wait` is asked for the progress dialog once
  // the inputs are read (it may give null). A missing settings file or database gives a message
  // and no report (an older report stays); an issue that is no number validates no draw.
  CheckoutRun Run(int count, const std::function<WaitDialog*()>& open_wait = {});

  // Copies the last report to `to`, replacing what is there. False with a message for the user.
  bool Save(const std::filesystem::path& to, std::string& message) const;

  // The report file goes with the window.
  void Close();

 private:
  std::filesystem::path folder_;
  std::filesystem::path database_;
  std::string issue_;
  std::optional<DrawHistory> drawn_;  // read on the first run, kept for the window's life
};

}  // namespace kelto::validation
