#include "workbench/filterrun/compiled_panel.h"

#include <optional>
#include <type_traits>

namespace kelto {
namespace {

struct NoFailure {};

// The two rules the run and the validation share.
inline bool RangeFails(RowValue indicator, int from, int to, std::string_view bet) {
  const int v = indicator(bet);
  return v < from || v > to;
}

inline bool KillFails(RowValue value, const std::bitset<10>& digits, std::string_view bet) {
  const int v = value(bet);
  return v >= 0 && digits.test(static_cast<std::size_t>(v));
}

}  // namespace

bool RangeRowFails(const FilterRowSpec& row, int from, int to, std::string_view bet) {
  return RangeFails(row.value, from, to, bet);
}

bool KillRowFails(const FilterRowSpec& row, const std::bitset<10>& digits, std::string_view bet) {
  return KillFails(row.value, digits, bet);
}

CompiledPanel::CompiledPanel(const FilterPanel& panel, const RunContext& context, int min_total,
                             int max_total)
    : context_(&context), min_total_(min_total), max_total_(max_total) {
  for (const FilterRowSpec& spec : FilterRows()) {
    if (!panel.TakesPart(spec.index)) continue;
    const FilterRowState& state = panel.row(spec.index);
    Row row{&spec, spec.kind, spec.value, state.tolerance, state.from, state.to, state.digits, {}};
    if (spec.kind == RowKind::kCondition) {
      const std::optional<LineTest> test = spec.line_test;
      if (!test) continue;
      // A text whose statistical lines expand to nothing still takes part: it holds for every
      // bet, and the total range then applies to the bets it judged.
      row.text = context.Compile(state.conditions, *test);
      if (*test == LineTest::kSuperRelation) row.source = state.conditions;
    }
    rows_.push_back(std::move(row));
  }
}

// One walk for the run and for the verdict, so the two cannot disagree; the explaining branches
// compile away from the run's instance.
template <bool kExplain>
bool CompiledPanel::Walk(std::string_view bet, BetVerdict* verdict) const {
  if (rows_.empty()) return true;  // no row took part
  int failures = 0;
  for (const Row& row : rows_) {
    const RowKind kind = row.kind;
    // Only the explaining walk has a failure to fill; the run's walk carries an empty stand-in.
    [[maybe_unused]] std::conditional_t<kExplain, RowFailure, NoFailure> failure;
    bool fails = false;
    switch (kind) {
      case RowKind::kRange:
        fails = RangeFails(row.value, row.from, row.to, bet);
        break;
      case RowKind::kDigits:
        fails = KillFails(row.value, row.kills, bet);
        break;
      case RowKind::kCondition:
        if constexpr (kExplain) {
          const TextExplanation e = row.text.Explain(bet, *context_);
          fails = !e.verdict.holds;
          if (fails) {
            failure.band_failures = e.verdict.failed_lines;
            const auto& lines = row.text.lines();
            for (std::size_t i : e.failed) failure.lines.push_back(lines[i].text());
            // Failed without a line that broke the band: too few lines failed for it.
            if (e.failed.size() == static_cast<std::size_t>(e.verdict.failed_lines) &&
                e.band_line >= 0) {
              failure.lines.push_back(lines[static_cast<std::size_t>(e.band_line)].text());
            }
          }
        } else {
          fails = !row.text.Test(bet, *context_).holds;
        }
        break;
    }
    if (!fails) continue;
    // The asymmetry is deliberate: range rows count every failure and leave the limit to the final
    // check; the other rows stop counting at max_total and drop the bet instead.
    const bool tolerated = row.tolerated && (kind == RowKind::kRange || failures < max_total_);
    if constexpr (kExplain) {
      failure.row = row.spec->index;
      failure.tolerated = tolerated;
      if (kind != RowKind::kCondition) failure.value = row.value(bet);
      verdict->failures.push_back(std::move(failure));
    }
    if (!tolerated) return false;
    ++failures;
    if constexpr (kExplain) verdict->total_failures = failures;
  }
  const bool inside = min_total_ <= failures && failures <= max_total_;
  if constexpr (kExplain) verdict->outside_total = !inside;
  return inside;
}

void CompiledPanel::Rebind(const RunContext& context) {
  context_ = &context;
  for (Row& row : rows_) {
    if (!row.source.empty()) row.text = context.Compile(row.source, LineTest::kSuperRelation);
  }
}

bool CompiledPanel::RowFails(std::size_t i, std::string_view bet) const {
  const Row& row = rows_[i];
  switch (row.kind) {
    case RowKind::kRange:
      return RangeFails(row.value, row.from, row.to, bet);
    case RowKind::kDigits:
      return KillFails(row.value, row.kills, bet);
    case RowKind::kCondition:
      return !row.text.Test(bet, *context_).holds;
  }
  return false;
}

bool CompiledPanel::TestNumberAgainstPanels(std::string_view bet) const {
  return Walk<false>(bet, nullptr);
}

BetVerdict CompiledPanel::Judge(std::string_view bet) const {
  BetVerdict verdict;
  verdict.min_total = min_total_;
  verdict.max_total = max_total_;
  verdict.kept = Walk<true>(bet, &verdict);
  return verdict;
}

}  // namespace kelto
