#include "workbench/filterrun/compiled_panel.h"

namespace kelto {
CompiledPanel::CompiledPanel(const FilterPanel& panel, const RunContext& context, int min_total,
                             int max_total)
    : context_(context), min_total_(min_total), max_total_(max_total) {
  for (int i = 0; i < kRowCount; ++i) {
    if (!panel.TakesPart(i)) continue;
    const FilterRowSpec& spec = FilterRow(i);
    const FilterRowState& state = panel.row(i);
    Row row{i, spec.kind, spec.value, state.tolerance, state.from, state.to, state.digits, {}};
    if (spec.kind == RowKind::kCondition) {
      const std::optional<LineTest> test = spec.line_test;
      if (!test) continue;
      // A text whose statistical lines expand to nothing still takes part: it holds for every
      // bet, and the total range then applies to the bets it judged.
      row.text = context.Compile(state.conditions, *test);
    }
    rows_.push_back(std::move(row));
  }
}

bool CompiledPanel::Fails(const Row& row, std::string_view bet) const {
  switch (row.kind) {
    case RowKind::kRange: {
      const int v = row.value(bet);
      return v < row.from || v > row.to;
    }
    case RowKind::kDigits: {
      const int v = row.value(bet);
      return v >= 0 && row.kills.test(static_cast<std::size_t>(v));
    }
    case RowKind::kCondition:
      return !row.text.Test(bet, context_).holds;
  }
  return false;
}

bool CompiledPanel::TestNumberAgainstPanels(std::string_view bet) const {
  if (rows_.empty()) return true;  // no row took part
  int failures = 0;
  for (const Row& row : rows_) {
    if (!Fails(row, bet)) continue;
    if (!row.tolerated) return false;
    // The asymmetry is deliberate: range rows count every failure and leave the limit to the final
    // check; the other rows stop counting at max_total and drop the bet instead.
    if (row.kind != RowKind::kRange && failures >= max_total_) return false;
    ++failures;
  }
  return min_total_ <= failures && failures <= max_total_;
}

}  // namespace kelto
