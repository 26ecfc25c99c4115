/*
 * ReadSettingsFile reads a settings file as text lines and runs them through CheckSettingsLines. A
 * read failure, or a file with no known section, gives one line on err and nullopt. Unknown keys
 * are warned about with their line numbers.
 */
#include "cli/settings_file.h"

#include "cli/bets_file.h"
#include "common/quoted_input.h"
#include "common/text_file.h"
#include "workbench/settings/settings_format.h"

namespace kelto::cli {

std::optional<std::vector<std::string>> ReadSettingsFile(const std::string& command,
                                                         const std::string& file,
                                                         std::ostream& err) {
  std::vector<std::string> settings;
  std::string error;
  if (!text::ReadTextFile(file, settings, &error)) {
    err << "kelto " << command << ": cannot read settings file " << FileError(file, error) << '\n';
    return std::nullopt;
  }
  const SettingsCheck check = CheckSettingsLines(settings);
  if (!check.has_known_section) {
    err << "kelto " << command << ": " << text::QuotedInput(file)
        << " is not a settings file: it has none of the sections [投注信息], [投注号码], "
           "[投注类型], [容错], [过滤], [容错设置]\n";
    return std::nullopt;
  }
  for (const SettingsCheck::Unknown& u : check.unknown_keys)
    err << "kelto " << command << ": warning: line " << u.line << ": unknown key "
        << text::QuotedInput(u.key) << " is ignored\n";
  // Warnings never refuse the file; the caller gets every line that was read.
  return settings;
}

}  // namespace kelto::cli
