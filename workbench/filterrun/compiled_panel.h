#pragma once

#include <bitset>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/condition_text.h"
#include "engine/run_context.h"
#include "engine/statistic_expansion.h"
#include "workbench/filterrun/bet_verdict.h"
#include "workbench/selection/filter_panel.h"

// The filter panel prepared for one run: every row that takes part, in row order, with its
// condition text compiled once against the run's context (super-filter lines expanded there), so
// that each bet only evaluates. TestNumberAgainstPanels is the per-bet decision; Judge gives the
// same decision with the reasons behind it.
namespace kelto {

// A range row fails a bet whose indicator lies outside [from, to]; a kill row fails a bet whose
// value is one of the checked digits. The history validation judges its range and kill items with
// these too.
bool RangeRowFails(const FilterRowSpec& row, int from, int to, std::string_view bet);
bool KillRowFails(const FilterRowSpec& row, const std::bitset<10>& digits, std::string_view bet);

class CompiledPanel {
 public:
  // `context` must outlive the compiled panel.
  CompiledPanel(const FilterPanel& panel, const RunContext& context, int min_total, int max_total);

  // Keep or drop one bet. Rows are tried in row order; a range row's tolerated failure always
  // counts, while a kill or condition row's is tolerated only while fewer than max_total failures
  // have been counted. A kept bet's failure count lies in [min_total, max_total]; a bet no row took
  // part in is kept whatever the total range says.
  bool TestNumberAgainstPanels(std::string_view bet) const;

  // The same decision from the rows' failures told by `row_fails(i)` (whether row i alone fails
  // the bet, as RowFails gives it): for a caller that has them for every row already.
  template <typename RowFails>
  bool Decide(RowFails&& row_fails) const {
    if (rows_.empty()) return true;  // no row took part
    int failures = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (!row_fails(i)) continue;
      if (!Tolerated(rows_[i], failures)) return false;
      ++failures;
    }
    return min_total_ <= failures && failures <= max_total_;
  }

  // The same decision with the rows and lines behind it. Slower (it allocates): for explaining,
  // not for the run.
  BetVerdict Judge(std::string_view bet) const;

  bool empty() const { return rows_.empty(); }

  // Moves the compiled panel to another run's context (e.g. the same context after StepBack): the
  // statistical lines of the super-filter row are expanded again against it (moved by one draw
  // when the context stepped back by one); every other row's text does not depend on the run and
  // stays as compiled, and a row that looks at the bet alone keeps its verdict per number from
  // run to run. `context` must outlive the panel.
  void Rebind(const RunContext& context);

  // The rows that take part, in row order: their registry indexes, and whether one row alone (its
  // own range, digits or text with its band; no total tolerance) removes a bet.
  std::size_t row_count() const { return rows_.size(); }
  int row_index(std::size_t i) const { return rows_[i].spec->index; }
  bool RowFails(std::size_t i, std::string_view bet) const;
  // Whether row i's verdict depends on the bet alone, the same in every run.
  bool RowLooksAtBetAlone(std::size_t i) const { return rows_[i].number_only; }
  // RowFails for every number 000 to 999 at once (bit n for the number n).
  std::bitset<1000> RowFailingNumbers(std::size_t i) const;

 private:
  struct Row {
    const FilterRowSpec* spec = nullptr;
    RowKind kind = RowKind::kRange;  // the registry row's kind, copied so the walk reads one struct
    RowValue value = nullptr;
    bool tolerated = false;
    int from = 0, to = 0;   // range rows
    std::bitset<10> kills;  // kill rows
    CompiledConditionText text;
    // The super-filter row's lines, expanded against each run's history.
    std::shared_ptr<StatisticExpander> expander;
    // Rows whose verdict depends on the bet alone keep it per number, once judged.
    bool number_only = false;
    mutable std::bitset<1000> known;
    mutable std::bitset<1000> fails;
  };
  // Whether a failure of `row` is counted against the total range (true) or drops the bet.
  bool Tolerated(const Row& row, int failures) const {
    // The asymmetry is deliberate: range rows count every failure and leave the limit to the
    // final check; the other rows stop counting at max_total and drop the bet instead.
    return row.tolerated && (row.kind == RowKind::kRange || failures < max_total_);
  }
  bool Fails(const Row& row, std::string_view bet) const;
  template <bool kExplain>
  bool Walk(std::string_view bet, BetVerdict* verdict) const;

  const RunContext* context_;
  std::vector<Row> rows_;
  int min_total_;
  int max_total_;
};

}  // namespace kelto
