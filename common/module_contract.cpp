/*
 * Holds the process's one entry-failure reporter behind a mutex. Failures from module entries are
 * written to stderr first and then handed to that reporter.
 */
#include "common/module_contract.h"

#include <iostream>
#include <mutex>

namespace kelto {
namespace {

std::mutex& ReporterMutex() {
  static std::mutex mutex;
  return mutex;
}

EntryFailureReporter& Reporter() {
  static EntryFailureReporter reporter;
  return reporter;
}

}  // namespace

EntryFailureReporter SetEntryFailureReporter(EntryFailureReporter reporter) {
  std::lock_guard<std::mutex> lock(ReporterMutex());
  // The swap leaves the old reporter in the parameter, which is what gets returned.
  std::swap(Reporter(), reporter);
  return reporter;
}

EntryFailureReporter EntryFailuresTo(Prompter& prompter) {
  // The prompter is captured by reference, hence the lifetime rule for callers.
  return [&prompter](std::string_view module, std::string_view what) {
    prompter.Tell(what.empty() ? std::string("未知错误") : std::string(what), std::string(module),
                  PromptIcon::kError);
  };
}

void ReportEntryFailure(std::string_view module, std::string_view what) {
  std::cerr << "kelto: module " << module << ": error in its entry: "
            << (what.empty() ? std::string_view("unknown exception") : what) << std::endl;
  // The reporter is copied under the lock and called outside it, so a reporter that sets another
  // reporter does not deadlock, and a replacement made during the call cannot destroy the one
  // running.
  EntryFailureReporter reporter;
  {
    std::lock_guard<std::mutex> lock(ReporterMutex());
    reporter = Reporter();
  }
  if (!reporter) return;
  // The report itself must not throw out of the entry either.
  try {
    reporter(module, what);
  } catch (...) {
    std::cerr << "kelto: module " << module << ": the error could not be shown" << std::endl;
  }
}

}  // namespace kelto
