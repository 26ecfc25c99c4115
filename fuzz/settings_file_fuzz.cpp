// Settings files (.ksx, ~Temp.ksx) are written by users and by plug-ins: loading any bytes must
// leave a usable state, and saving that state must load back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "common/text_file.h"
#include "workbench/selection/filter_panel.h"
#include "workbench/selection/number_selection.h"
#include "workbench/settings/settings_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines = kelto::text::SplitLines(kelto::text::GbkToUtf8(bytes));
  kelto::NumberSelection selection;
  kelto::FilterPanel panel;
  kelto::ApplySettingsLines(lines, selection, panel);
  // The check names lines of the file, each once, in order.
  const kelto::SettingsCheck check = kelto::CheckSettingsLines(lines);
  int last = 0;
  for (const kelto::SettingsCheck::Unknown& u : check.unknown_keys) {
    if (u.line <= last || u.line > static_cast<int>(lines.size())) std::abort();
    last = u.line;
  }
  auto cycle = [](const std::vector<std::string>& file) {
    kelto::NumberSelection s;
    kelto::FilterPanel p;
    kelto::ApplySettingsLines(file, s, p);
    return kelto::BuildSettingsLines(s, p);
  };
  auto without_empty_items = [](std::vector<std::string> file) {
    for (std::string& line : file) {
      std::string tidy;
      for (char c : line)
        if (!(c == ';' && (tidy.empty() || tidy.back() == ';' || tidy.back() == '='))) tidy += c;
      while (!tidy.empty() && tidy.back() == ';') tidy.pop_back();
      line = tidy;
    }
    return file;
  };
  std::vector<std::string> once = cycle(kelto::BuildSettingsLines(selection, panel));
  if (without_empty_items(cycle(once)) != without_empty_items(once)) std::abort();
  return 0;
}
