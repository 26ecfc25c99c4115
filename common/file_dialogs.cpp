/*
 * Supplies the file-dialog interface's out-of-line destructor, a test double that replays queued
 * answers and logs every request, and helpers built on the dialogs. The helpers read the default
 * suffix out of a Qt filter string, ask for a path to write and confirm overwriting through the
 * Prompter, and build the status text for a finished save.
 */
#include "common/file_dialogs.h"

#include <filesystem>
#include <system_error>

namespace kelto {

FileDialogs::~FileDialogs() = default;

// The request is recorded before the queue is checked, so requests() also lists the ones answered
// as cancelled; a queued nullopt is a scripted cancel and does not count as unanswered.
std::optional<std::string> ScriptedFileDialogs::Next(FileDialogRequest request) {
  requests_.push_back(std::move(request));
  if (answers_.empty()) {
    ++unanswered_;
    return std::nullopt;
  }
  std::optional<std::string> answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

std::optional<std::string> ScriptedFileDialogs::AskOpenPath(const std::string& title,
                                                            const std::string& start_dir,
                                                            const std::string& filters) {
  // Open requests leave default_name and default_suffix empty, which keeps them comparable with
  // operator== in tests.
  return Next({FileDialogKind::kOpen, title, start_dir, {}, filters, {}});
}

std::optional<std::string> ScriptedFileDialogs::AskSavePath(const std::string& title,
                                                            const std::string& start_dir,
                                                            const std::string& default_name,
                                                            const std::string& filters,
                                                            const std::string& default_suffix) {
  return Next({FileDialogKind::kSave, title, start_dir, default_name, filters, default_suffix});
}

std::string DefaultSuffixOfFilters(const std::string& filters) {
  // The patterns sit inside the last parentheses of the first filter: "name (*.a *.b)".
  const std::string first = filters.substr(0, filters.find(";;"));
  const std::size_t open = first.rfind('(');
  const std::size_t close = first.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return {};
  std::string pattern = first.substr(open + 1, close - open - 1);
  // Only the first pattern counts: for "Text (*.txt *.log);;All (*)" the first filter is "Text
  // (*.txt *.log)", the pattern becomes "*.txt" and the suffix "txt"; "(*)" has no dot and gives
  // empty.
  pattern = pattern.substr(0, pattern.find(' '));
  const std::size_t dot = pattern.rfind('.');
  if (dot == std::string::npos) return {};
  std::string suffix = pattern.substr(dot + 1);
  // A wildcard suffix such as the one from "*.*" cannot be appended to a typed name, so it gives
  // empty too.
  if (suffix.find_first_of("*?[]") != std::string::npos) return {};
  return suffix;
}

std::optional<std::string> AskFileToWrite(FileDialogs& files, Prompter& prompter,
                                          const std::string& title, const std::string& default_name,
                                          const std::string& filters,
                                          const std::string& start_dir) {
  // The empty default_suffix lets the dialog take the suffix of the first filter.
  std::optional<std::string> path = files.AskSavePath(title, start_dir, default_name, filters, {});
  if (!path) return std::nullopt;
  // With an error_code, a failing existence check returns false instead of throwing, so the path
  // is then returned without asking.
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::path(*path), ec) &&
      prompter.Ask({"文件已存在，要覆盖吗？", "文件覆盖确认", PromptIcon::kQuestion,
                    PromptButtons::kYesNo}) != PromptAnswer::kYes)
    return std::nullopt;
  return path;
}

std::string SavedFileNotice(std::string_view what, const std::string& path) {
  return std::string(what) + "保存在“" + path + "”";
}

}  // namespace kelto
