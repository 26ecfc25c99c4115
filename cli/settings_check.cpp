/*
 * CheckSettings runs the shared check on the settings lines and reports on err. A file with none
 * of the known sections is refused with one line and false. Each unknown key only draws a warning
 * with its line number.
 */
#include "cli/settings_check.h"

#include "common/quoted_input.h"
#include "workbench/settings/settings_format.h"

namespace kelto::cli {

bool CheckSettings(const std::string& command, const std::vector<std::string>& settings,
                   const std::string& file, std::ostream& err) {
  const SettingsCheck check = CheckSettingsLines(settings);
  if (!check.has_known_section) {
    err << "kelto " << command << ": " << text::QuotedInput(file)
        << " is not a settings file: it has none of the sections [投注信息], [投注号码], "
           "[投注类型], [容错], [过滤], [容错设置]\n";
    return false;
  }
  for (const SettingsCheck::Unknown& u : check.unknown_keys)
    err << "kelto " << command << ": warning: line " << u.line << ": unknown key "
        << text::QuotedInput(u.key) << " is ignored\n";
  return true;
}

}  // namespace kelto::cli
