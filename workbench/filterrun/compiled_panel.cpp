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
    Row row;
    row.spec = &spec;
    row.kind = spec.kind;
    row.value = spec.value;
    row.tolerated = state.tolerance;
    row.from = state.from;
    row.to = state.to;
    row.kills = state.digits;
    if (spec.kind == RowKind::kCondition) {
      const std::optional<LineTest> test = spec.line_test;
      if (!test) continue;
      // A text whose statistical lines expand to nothing still takes part: it holds for every
      // bet, and the total range then applies to the bets it judged.
      if (*test == LineTest::kSuperRelation) {
        // The one row whose lines depend on the run: its statistical lines are mined from the
        // history before the issue.
        row.expander =
            std::make_shared<StatisticExpander>(SplitConditionText(state.conditions), *test);
        row.text = CompiledConditionText::FromCompiled(
            row.expander->Lines(context.earlier(), context.expansion_budget(), &context));
      } else {
        row.text = context.Compile(state.conditions, *test);
        row.number_only = row.text.NumberOnly();
      }
    } else {
      row.number_only = true;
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
      case RowKind::kDigits:
        fails = Fails(row, bet);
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
          fails = Fails(row, bet);
        }
        break;
    }
    if (!fails) continue;
    const bool tolerated = Tolerated(row, failures);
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
    if (row.expander)
      row.text = CompiledConditionText::FromCompiled(
          row.expander->Lines(context.earlier(), context.expansion_budget(), &context));
  }
}

bool CompiledPanel::Fails(const Row& row, std::string_view bet) const {
  const auto judge = [&] {
    switch (row.kind) {
      case RowKind::kRange:
        return RangeFails(row.value, row.from, row.to, bet);
      case RowKind::kDigits:
        return KillFails(row.value, row.kills, bet);
      case RowKind::kCondition:
        return !row.text.Test(bet, *context_).holds;
    }
    return false;
  };
  if (!row.number_only || bet.size() != 3) return judge();
  int index = 0;
  for (char c : bet) {
    if (c < '0' || c > '9') return judge();
    index = index * 10 + (c - '0');
  }
  const auto i = static_cast<std::size_t>(index);
  if (!row.known.test(i)) {
    row.fails.set(i, judge());
    row.known.set(i);
  }
  return row.fails.test(i);
}

std::bitset<1000> CompiledPanel::RowFailingNumbers(std::size_t i) const {
  const Row& row = rows_[i];
  if (row.kind == RowKind::kCondition && !row.number_only)
    return row.text.FailingNumbers(*context_);
  if (!row.known.all()) {
    char number[3];
    for (std::size_t n = 0; n < 1000; ++n) {
      number[0] = static_cast<char>('0' + n / 100);
      number[1] = static_cast<char>('0' + n / 10 % 10);
      number[2] = static_cast<char>('0' + n % 10);
      Fails(row, std::string_view(number, 3));
    }
  }
  return row.fails;
}

bool CompiledPanel::RowFails(std::size_t i, std::string_view bet) const {
  return Fails(rows_[i], bet);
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
