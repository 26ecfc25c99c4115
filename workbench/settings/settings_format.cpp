/*
 * Converts between the working setup held by NumberSelection and FilterPanel and the key=value
 * lines of the settings file. BuildSettingsLines writes the sections in a fixed order, with total
 * tolerance before the rows. ApplySettingsLines walks the lines from the second one and hands each
 * key to ApplyLine. ApplyLine routes it to a selection setter, to the range, kill or tolerance
 * helper, or to a condition row's own line. Condition text crosses the file with its line breaks
 * turned into ";" and back into CR LF. CheckSettingsLines uses the same set of keys as the loader,
 * so it can warn about keys the loader would pass over.
 */
#include "workbench/settings/settings_format.h"

#include "common/text.h"

namespace kelto {
namespace {

// The key of the line that lists the tolerated rows, each row key followed by '|'.
constexpr std::string_view kToleranceKey = "设置容错";
constexpr std::string_view kPositionKeys[] = {"第一位(百)", "第二位(十)", "第三位(个)"};

using text::Split;

// Replaces occurrences left to right without overlap, copying the text between them; e.g. "a;b"
// with ";" to "\r\n" gives "a\r\nb".
std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t at; (at = s.find(from, start)) != std::string_view::npos;
       start = at + from.size()) {
    out.append(s.substr(start, at - start)).append(to);
  }
  out.append(s.substr(start));
  return out;
}

// Every line break becomes ";". A lone CR or LF (a hand-over that did not use CR LF) counts as a
// break too: written as it is, it would end the settings line and cut the row's text in two.
std::string JoinConditionLines(std::string_view conditions) {
  // CR LF pairs are replaced first, so each pair yields one ";" rather than two.
  std::string out = Replace(conditions, "\r\n", ";");
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ';';
  }
  return out;
}

// Rejects the -1 that FindFilterRow returns before the table is indexed.
bool IsConditionRow(int index) {
  return index >= 0 && FilterRow(index).kind == RowKind::kCondition;
}

// A row named by the file is switched on with its value controls usable; its tolerance box and its
// group's "容错" box become usable only while total tolerance is on.
void SwitchOnFromFile(FilterPanel& panel, int index) {
  FilterRowState& r = panel.row(index);
  r.on = true;
  r.value_enabled = true;
  if (panel.total().on) {
    r.tolerance_enabled = true;
    panel.group(FilterRow(index).group).tolerance_enabled = true;
  }
}

// Items look like "和数值:3-24;". Items without a colon, or naming a row that is not a range row, are
// skipped.
void ApplyRangeItems(std::string_view value, FilterPanel& panel) {
  for (std::string_view item : Split(value, ';')) {
    const std::size_t colon = item.find(':');
    if (colon == std::string_view::npos) continue;
    const int index = FindFilterRow(item.substr(0, colon));
    if (index < 0 || FilterRow(index).kind != RowKind::kRange) continue;
    // The row is switched on even when its bounds then fail to parse.
    SwitchOnFromFile(panel, index);
    const std::string_view bounds = item.substr(colon + 1);
    const std::size_t dash = bounds.find('-');
    // With no dash, substr(0, npos) is the whole bounds text, so "和数值:5" sets `from` to 5 and
    // leaves `to` as it was.
    const std::optional<int> from = text::ParseDecimal<int>(bounds.substr(0, dash));
    const std::optional<int> to = dash == std::string_view::npos
                                      ? std::nullopt
                                      : text::ParseDecimal<int>(bounds.substr(dash + 1));
    // A number the list does not hold leaves that list as it was.
    const FilterRowState& r = panel.row(index);
    panel.SetRange(index, from.value_or(r.from), to.value_or(r.to));
  }
}

// Kill items match by containment, not equality: the item's name only has to contain a kill row's
// key, and the first such row in table order takes the item.
void ApplyKillItems(std::string_view value, FilterPanel& panel) {
  for (std::string_view item : Split(value, ';')) {
    const std::size_t colon = item.find(':');
    const std::string_view name = item.substr(0, colon);
    for (const FilterRowSpec& row : FilterRows()) {
      if (row.kind != RowKind::kDigits || name.find(row.key) == std::string_view::npos) continue;
      const int index = row.index;
      SwitchOnFromFile(panel, index);
      // An item without a colon still switches the row on, but marks no digits.
      if (colon == std::string_view::npos) break;
      for (char c : item.substr(colon + 1)) {
        // Digits are only ever set here, never cleared, and non-digit characters are ignored; e.g.
        // "杀百位:05" marks 0 and 5.
        if (c >= '0' && c <= '9') panel.SetKillDigit(index, c - '0', true);
      }
      break;
    }
  }
}

// Each named row gets its tolerance mark and a usable box, whatever total tolerance is. The empty
// piece after the trailing '|' names no row and is skipped.
void ApplyToleranceItems(std::string_view value, FilterPanel& panel) {
  for (std::string_view item : Split(value, '|')) {
    const int index = FindFilterRow(item);
    if (index < 0) continue;
    panel.row(index).tolerance_enabled = true;
    panel.row(index).tolerance = true;
  }
}

// Keys are matched exactly. The last branch catches any other key that names a condition row and
// takes its value as that row's conditions.
void ApplyLine(std::string_view key, std::string_view value, NumberSelection& selection,
               FilterPanel& panel) {
  if (key == "投注期号") {
    selection.SelectIssue(value);
  } else if (key == "投注数量" || key == "投注金额") {
    // The count fields always show the bet list's own size; the file's constant 0 is not shown.
  } else if (key == kPositionKeys[0]) {
    selection.SetSelection(Position::kHundreds, value);
  } else if (key == kPositionKeys[1]) {
    selection.SetSelection(Position::kTens, value);
  } else if (key == kPositionKeys[2]) {
    selection.SetSelection(Position::kUnits, value);
  } else if (key == "类型") {
    if (value == "1") selection.SetDirectRadio(true);
    if (value == "2") selection.SetDirectRadio(false);
  } else if (key == "组选类型") {
    // A value that does not parse leaves the group type index as it was.
    if (auto n = text::ParseDecimal<int>(value)) selection.SetGroupTypeIndex(*n);
  } else if (key == "总容错") {
    // Only the switch and what it gates; the rows' tolerance marks are left alone.
    const bool on = value == "Y";
    panel.total().on = on;
    panel.total().lists_enabled = on;
    for (int g = 0; g < kGroupCount; ++g)
      panel.group(static_cast<RowGroup>(g)).tolerance_enabled = on;
  } else if (key == "Min") {
    // Min and Max each replace one end and pass the other end's current value to SetTotalRange.
    if (auto n = text::ParseDecimal<int>(value)) panel.SetTotalRange(*n, panel.total().to);
  } else if (key == "Max") {
    if (auto n = text::ParseDecimal<int>(value)) panel.SetTotalRange(panel.total().from, *n);
  } else if (key == kRangeFamilyKey) {
    ApplyRangeItems(value, panel);
  } else if (key == kKillFamilyKey) {
    ApplyKillItems(value, panel);
  } else if (key == kToleranceKey) {
    ApplyToleranceItems(value, panel);
  } else if (const int index = FindFilterRow(key); IsConditionRow(index)) {
    SwitchOnFromFile(panel, index);
    // One trailing ";" is dropped so the last condition does not become an empty final line; e.g.
    // "a;b;" becomes "a\r\nb".
    if (!value.empty() && value.back() == ';') value.remove_suffix(1);
    panel.SetConditions(index, Replace(value, ";", "\r\n"));
  }
}

// Section headers, which only CheckSettingsLines looks for; the loader skips them as lines without
// '='.
constexpr std::string_view kSections[] = {"[投注信息]", "[投注号码]", "[投注类型]",
                                          "[容错]",     "[过滤]",     "[容错设置]"};
// The keys ApplyLine handles by name. IsKnownKey adds the position keys and the condition-row
// keys, so the check matches the loader's dispatch.
constexpr std::string_view kPlainKeys[] = {"投注期号",      "投注数量",     "投注金额",   "类型",
                                           "组选类型",      "总容错",       "Min",        "Max",
                                           kRangeFamilyKey, kKillFamilyKey, kToleranceKey};

bool IsKnownKey(std::string_view key) {
  for (std::string_view known : kPlainKeys)
    if (key == known) return true;
  for (std::string_view known : kPositionKeys)
    if (key == known) return true;
  return IsConditionRow(FindFilterRow(key));
}

}  // namespace

// Section headers are matched on trimmed lines anywhere, the first line included. Keys are taken
// untrimmed, as ApplyLine receives them, and only from the second line on.
SettingsCheck CheckSettingsLines(const std::vector<std::string>& lines) {
  SettingsCheck check;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = text::Trim(lines[i]);
    for (std::string_view section : kSections)
      if (line == section) check.has_known_section = true;
    const std::size_t eq = lines[i].find('=');
    if (i == 0 || eq == std::string::npos) continue;  // the loader reads keys from the second line
    const std::string_view key = std::string_view(lines[i]).substr(0, eq);
    if (!IsKnownKey(key)) check.unknown_keys.push_back({static_cast<int>(i) + 1, std::string(key)});
  }
  return check;
}

// Counts are always written as 0. Min and Max are written only while total tolerance is on, so
// loading such a file keeps the panel's current total range.
std::vector<std::string> BuildSettingsLines(const NumberSelection& selection,
                                            const FilterPanel& panel) {
  std::vector<std::string> lines = {
      "[投注信息]",
      "投注期号=" + selection.issue(),
      "投注数量=0",
      "投注金额=0",
      "[投注号码]",
      std::string(kPositionKeys[0]) + "=" + selection.selection(Position::kHundreds),
      std::string(kPositionKeys[1]) + "=" + selection.selection(Position::kTens),
      std::string(kPositionKeys[2]) + "=" + selection.selection(Position::kUnits),
      "[投注类型]",
      selection.direct_radio() ? "类型=1" : "类型=2",
      "组选类型=" + std::to_string(selection.group_type_index()),
      "[容错]",
  };
  const TotalToleranceState& total = panel.total();
  lines.push_back(total.on ? "总容错=Y" : "总容错=N");
  if (total.on) {
    lines.push_back("Min=" + std::to_string(total.from));
    lines.push_back("Max=" + std::to_string(total.to));
  }
  lines.push_back("[过滤]");

  // The range rows that are on share one line in table order; e.g. "常规过滤=和数值:3-24;跨度值:0-9;". The
  // line is left out when no range row is on.
  std::string ranges;
  for (const FilterRowSpec& row : FilterRows()) {
    const FilterRowState& r = panel.row(row.index);
    if (row.kind != RowKind::kRange || !r.on) continue;
    ranges.append(row.key).append(":" + std::to_string(r.from) + "-" + std::to_string(r.to) + ";");
  }
  if (!ranges.empty()) lines.push_back(std::string(kRangeFamilyKey) + "=" + ranges);

  // Each condition row that is on gets its own line, even when its conditions are empty, so a
  // reload switches it on again.
  for (int i = 0; i < kRowCount; ++i) {
    if (!IsConditionRow(i) || !panel.row(i).on) continue;
    lines.push_back(std::string(FilterRow(i).key) + "=" +
                    JoinConditionLines(panel.row(i).conditions));
  }

  std::string kills;
  for (const FilterRowSpec& row : FilterRows()) {
    const FilterRowState& r = panel.row(row.index);
    // A kill row that is on but has no digit marked is not written, so a reload does not switch it
    // on.
    if (row.kind != RowKind::kDigits || !r.on || r.digits.none()) continue;
    kills.append(row.key).append(":");
    for (int d = 0; d < 10; ++d) {
      if (r.digits.test(static_cast<std::size_t>(d))) kills.push_back(static_cast<char>('0' + d));
    }
    kills.push_back(';');
  }
  if (!kills.empty()) lines.push_back(std::string(kKillFamilyKey) + "=" + kills);

  lines.push_back("[容错设置]");
  // Every marked row is written, however long the line gets: a mark cut off here would be lost on
  // reload.
  std::string marks;
  // The tolerance line is always written, with an empty value when no row is marked.
  for (int i = 0; i < kRowCount; ++i) {
    if (panel.row(i).tolerance) marks.append(FilterRow(i).key).push_back('|');
  }
  lines.push_back(std::string(kToleranceKey) + "=" + marks);
  return lines;
}

void ApplySettingsLines(const std::vector<std::string>& lines, NumberSelection& selection,
                        FilterPanel& panel) {
  // Starts at index 1: the first line is never read, as CheckSettingsLines and FindSettingsValue
  // also assume.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    // Only the first '=' splits the line, so a value may itself contain '='.
    ApplyLine(line.substr(0, eq), line.substr(eq + 1), selection, panel);
  }
}

void ResetSetup(NumberSelection& selection, FilterPanel& panel) {
  // The groups' "全选" boxes are saved around panel.Reset() and put back after it, whatever the
  // reset sets them to.
  std::array<bool, kGroupCount> select_all{};
  for (int g = 0; g < kGroupCount; ++g)
    select_all[g] = panel.group(static_cast<RowGroup>(g)).select_all;
  panel.Reset();
  for (int g = 0; g < kGroupCount; ++g)
    panel.group(static_cast<RowGroup>(g)).select_all = select_all[g];
  selection.ResetSelections();
  selection.ResetGroupTypeList();
  selection.SelectFirstIssue();
}

std::optional<std::string> FindSettingsValue(const std::vector<std::string>& lines,
                                             std::string_view key) {
  std::optional<std::string> found;
  // Scans to the end so that the last matching line wins, as it does when ApplySettingsLines
  // overwrites earlier values with later ones.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::size_t eq = line.find('=');
    if (eq != std::string_view::npos && line.substr(0, eq) == key) {
      found = std::string(line.substr(eq + 1));
    }
  }
  return found;
}

std::string DefaultSettingsFileName(std::string_view issue) {
  // Whitespace around the issue is trimmed; e.g. " 12 " gives "12投注设置.ksx".
  return std::string(text::Trim(issue)) + "投注设置.ksx";
}

}  // namespace kelto
