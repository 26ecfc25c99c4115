#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/selection/filter_panel.h"
#include "workbench/selection/number_selection.h"

// The settings file's lines (the whole working setup: issue, selections, bet type, total tolerance,
// the switched-on rows with their values, the tolerated rows) built from and applied to the models.
// Lines are UTF-8 here; the file edge (GBK, CR LF) is text_file.h's business.
namespace kelto {

// The lines in the order the loader depends on: total tolerance comes before the rows, because a
// row line enables its tolerance box only while total tolerance is on.
std::vector<std::string> BuildSettingsLines(const NumberSelection& selection,
                                            const FilterPanel& panel);

// Applies the lines in file order from the second one (the first, normally "[投注信息]", is never
// read) on top of the current state: what the file does not mention keeps its state. Unknown keys,
// lines without "=", items naming no row and values that do not parse are ignored.
void ApplySettingsLines(const std::vector<std::string>& lines, NumberSelection& selection,
                        FilterPanel& panel);

// The reset before a settings file is opened from disk: panel back to its initial state (the
// groups' "全选" boxes excepted), selections empty, issue list on its first item. The bet list and
// the bet type selector keep their state.
void ResetSetup(NumberSelection& selection, FilterPanel& panel);

// The value of `key` as the loader would see it (the last such line from the second on), if any.
std::optional<std::string> FindSettingsValue(const std::vector<std::string>& lines,
                                             std::string_view key);

// What a settings file holds that the loader knows. A file with none of the settings sections is
// not a settings file (a UTF-8 file read as GBK shows none either), and keys the loader would pass
// over in silence are worth a warning.
struct SettingsCheck {
  bool has_known_section = false;
  struct Unknown {
    int line = 0;  // 1-based
    std::string key;
  };
  std::vector<Unknown> unknown_keys;  // in file order
};
SettingsCheck CheckSettingsLines(const std::vector<std::string>& lines);

// The name the save dialog proposes: the issue, trimmed, + "投注设置.ksx".
std::string DefaultSettingsFileName(std::string_view issue);

}  // namespace kelto
