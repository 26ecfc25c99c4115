/*
 * Ties the settings format to files. Each commit builds the lines from the selection and panel and
 * writes them; each load reads the lines and applies them to the same two models. Loads, opened
 * user files and successful generation all end with SaveTemp, so the temporary file follows the
 * window's setup. The session holds references to both models.
 */
#include "workbench/settings/settings_session.h"

#include <system_error>

#include "common/text_file.h"
#include "workbench/settings/settings_format.h"

namespace kelto {

SettingsSession::SettingsSession(NumberSelection& selection, FilterPanel& panel,
                                 std::filesystem::path temp_file)
    : selection_(selection), panel_(panel), temp_file_(std::move(temp_file)) {}

bool SettingsSession::Save(const std::filesystem::path& path, std::string* error,
                           text::Durability durability) const {
  return text::WriteTextFile(path, BuildSettingsLines(selection_, panel_), error, durability);
}

bool SettingsSession::Load(const std::filesystem::path& path, std::string* error) {
  std::vector<std::string> lines;
  if (!text::ReadTextFile(path, lines, error)) return false;
  ApplySettingsLines(lines, selection_, panel_);
  // Committing after every load also normalises the temporary file. A temporary file that cannot be
  // written does not undo the load the user asked for.
  SaveTemp();
  return true;
}

void SettingsSession::Activate() {
  std::error_code ec;
  // A missing or unreachable temporary file is skipped without an error: the error_code overload
  // does not throw, and Load's result is ignored.
  if (std::filesystem::exists(temp_file_, ec)) Load(temp_file_);
}

bool SettingsSession::GenerateAndCommit(Prompter& prompter) {
  // Nothing is committed when generation fails.
  if (!selection_.Generate(prompter)) return false;
  SaveTemp();
  return true;
}

bool SettingsSession::SaveUserFile(const std::filesystem::path& path, Prompter& prompter,
                                   std::string* error) {
  // The temporary file is committed before the overwrite question, so it is current even when the
  // user declines.
  SaveTemp();
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    const PromptAnswer answer = prompter.Ask(
        {"文件已存在，要覆盖吗？", "文件覆盖确认", PromptIcon::kQuestion, PromptButtons::kYesNo});
    if (answer == PromptAnswer::kNo) return false;
  }
  // The user file gets exactly the lines the temporary file got.
  return Save(path, error);
}

SettingsSession::Opened SettingsSession::OpenUserFile(const std::filesystem::path& path,
                                                      Prompter& prompter) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    prompter.Tell("文件不存在");
    return Opened::kMissing;
  }
  std::vector<std::string> lines;
  std::string error;
  std::string refusal;
  // Both the read and the section check happen before ResetSetup, so a refused file leaves the
  // setup untouched.
  if (!text::ReadTextFile(path, lines, &error))
    refusal = "无法读取设置文件：" + error;
  else if (!CheckSettingsLines(lines).has_known_section)
    refusal = "不是投注设置文件：文件中没有任何设置段。";
  if (!refusal.empty()) {
    prompter.Tell(refusal, kSystemTitle, PromptIcon::kWarning);
    return Opened::kRefused;
  }
  // The reset comes first, so settings the file does not mention return to their initial state
  // instead of keeping the previous setup.
  ResetSetup(selection_, panel_);
  ApplySettingsLines(lines, selection_, panel_);
  SaveTemp();
  return Opened::kLoaded;
}

}  // namespace kelto
