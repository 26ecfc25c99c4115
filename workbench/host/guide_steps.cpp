/*
 * Applies a guide module's result to the filter panel: ApplyGuideBlock picks a step by its tag,
 * and each step first clears every row of its own kind, then turns on the rows named in part A's
 * items, and finally checks the tolerance boxes listed in part B. Both steps split the payload the
 * same way through SplitParts and ItemsOf, and find rows in the filter row registry. Rows of the
 * other step's kind are left alone. Because of the clearing pass, a row of the step's kind that
 * the payload does not mention ends up switched off.
 */
#include "workbench/host/guide_steps.h"

#include <optional>
#include <vector>

#include "common/text.h"

namespace kelto {
namespace {

using text::Split;

// Part A is "name=items"; the items are what follows the first "=".
std::string_view ItemsOf(std::string_view part_a) {
  // Without "=" the whole part is taken as the item list, so "a:1-2" yields "a:1-2".
  const std::size_t eq = part_a.find('=');
  return eq == std::string_view::npos ? part_a : part_a.substr(eq + 1);
}

std::pair<std::string_view, std::string_view> SplitParts(std::string_view payload) {
  // Part B is only the text between the first and second "&": "x=a&b|c&d" gives part A "x=a" and
  // part B "b|c". With no "&", part B is empty and no tolerance box gets checked.
  const std::size_t amp = payload.find('&');
  if (amp == std::string_view::npos) return {payload, {}};
  std::string_view part_b = payload.substr(amp + 1);
  part_b = part_b.substr(0, part_b.find('&'));
  return {payload.substr(0, amp), part_b};
}

// Part B lists the rows to mark; a step marks only rows of its own kind.
void MarkTolerance(FilterPanel& panel, std::string_view part_b, RowKind kind) {
  for (std::string_view key : Split(part_b, '|')) {
    const int index = FindFilterRow(key);
    // Unknown keys (a negative index) and keys of the other step's kind are skipped. An empty part
    // B marks nothing.
    if (index >= 0 && FilterRow(index).kind == kind) panel.row(index).tolerance = true;
  }
}

}  // namespace

void ApplyGuideStepOne(FilterPanel& panel, std::string_view payload) {
  for (const FilterRowSpec& row : FilterRows()) {
    if (row.kind != RowKind::kRange) continue;
    FilterRowState& r = panel.row(row.index);
    r.on = false;
    r.value_enabled = false;
    r.tolerance = false;
    r.tolerance_enabled = false;
  }
  panel.group(RowGroup::kA).select_all = false;

  const auto [part_a, part_b] = SplitParts(payload);
  for (std::string_view item : Split(ItemsOf(part_a), ';')) {
    // An item holding "E|" is skipped whole, so it turns no row on.
    if (item.find("E|") != std::string_view::npos) continue;
    const std::size_t colon = item.find(':');
    // The dash is searched for from the colon onward, so a dash in the name is not read as the
    // range. For "name:10-20", `from` parses "10" and `to` parses "20".
    const std::size_t dash = item.find('-', colon == std::string_view::npos ? 0 : colon);
    for (const FilterRowSpec& row : FilterRows()) {
      // A row matches when its key occurs anywhere in the item, so one item can turn on every row
      // whose key it contains.
      if (row.kind != RowKind::kRange || item.find(row.key) == std::string_view::npos) continue;
      FilterRowState& r = panel.row(row.index);
      r.on = true;
      r.value_enabled = true;
      r.tolerance_enabled = true;
      // An item without a colon or a dash still turns the row on, but keeps the row's range.
      if (colon == std::string_view::npos || dash == std::string_view::npos) continue;
      const std::optional<int> from =
          text::ParseDecimal<int>(item.substr(colon + 1, dash - colon - 1));
      const std::optional<int> to = text::ParseDecimal<int>(item.substr(dash + 1));
      // A number the row's list does not hold leaves that list as it was.
      panel.SetRange(row.index, from.value_or(r.from), to.value_or(r.to));
    }
  }
  MarkTolerance(panel, part_b, RowKind::kRange);
}

void ApplyGuideStepTwo(FilterPanel& panel, std::string_view payload) {
  for (const FilterRowSpec& row : FilterRows()) {
    if (row.kind != RowKind::kDigits) continue;
    FilterRowState& r = panel.row(row.index);
    r.on = false;
    r.value_enabled = false;
    r.digits.reset();
    r.tolerance = false;
    r.tolerance_enabled = false;
  }
  FilterGroupState& kill_group = panel.group(RowGroup::kK);
  kill_group.tolerance = false;
  kill_group.tolerance_enabled = false;

  const auto [part_a, part_b] = SplitParts(payload);
  for (std::string_view item : Split(ItemsOf(part_a), ';')) {
    const std::size_t colon = item.find(':');
    const std::string_view name = item.substr(0, colon);
    for (const FilterRowSpec& row : FilterRows()) {
      // Only the text before the colon is searched for the key. The first matching row takes the
      // item (see the break below), whereas step one lets an item reach several rows.
      if (row.kind != RowKind::kDigits || name.find(row.key) == std::string_view::npos) continue;
      FilterRowState& r = panel.row(row.index);
      r.on = true;
      r.value_enabled = true;
      // The guide's kill rows are tolerable whatever the total tolerance switch says.
      r.tolerance_enabled = true;
      kill_group.tolerance_enabled = true;
      if (colon != std::string_view::npos) {
        // Each decimal digit after the colon sets that digit's bit and other characters are
        // ignored, so "0123" sets bits 0 to 3.
        for (char c : item.substr(colon + 1)) {
          if (c >= '0' && c <= '9') r.digits.set(static_cast<std::size_t>(c - '0'));
        }
      }
      break;
    }
  }
  MarkTolerance(panel, part_b, RowKind::kDigits);
}

bool ApplyGuideBlock(FilterPanel& panel, std::string_view tag, std::string_view payload,
                     std::size_t payload_bytes) {
  // The length check uses the byte count the caller passes, not the size of the UTF-8 `payload`.
  if (payload_bytes <= 9) return false;
  if (tag == kGuideStepOneTag) {
    ApplyGuideStepOne(panel, payload);
    return true;
  }
  if (tag == kGuideStepTwoTag) {
    ApplyGuideStepTwo(panel, payload);
    return true;
  }
  return false;
}

}  // namespace kelto
