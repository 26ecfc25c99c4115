#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/draw_history.h"
#include "engine/condition_text.h"
#include "engine/line_tests.h"
#include "engine/statistic_expansion.h"

// What one filter run (or the validation of one draw) shares: the issue being bet on, the draws
// before it, the previous draw, the issue's digit-class strings and the digests the history lines
// walk. Everything that depends only on the issue is computed here once, not once per bet or per
// line.
//
// How the filter run uses it:
//
//   RunContext context(history, issue);              // history: DrawHistory, newest first
//   // once per run, per switched-on condition row (superfilter lines are expanded here):
//   CompiledConditionText text = context.Compile(row_text, test);  // test: the row's LineTest
//   // per bet:
//   TextVerdict verdict = text.Test(bet, context);   // verdict.holds, verdict.failed_lines
//
// The context keeps a view of the draws it was given: the DrawHistory (or the span) must outlive
// it. It is meant for one thread; its caches are filled on first use.
namespace kelto {

struct HistoryDigest;  // the facts a history line asks of the first N draws (condition_history.h)
class HistoryTally;

class RunContext {
 public:
  // At most this many draws before the issue are walked by history lines (the run's history
  // window).
  static constexpr std::size_t kHistoryWindow = 8000;
  // A window without bound: history lines walk every draw before the issue.
  static constexpr std::size_t kWholeHistory = static_cast<std::size_t>(-1);

  // `earlier`: the draws before `issue`, newest first, e.g. DrawHistory::Before(issue).
  // `history_window`: how many of them history lines walk at most.
  RunContext(std::int64_t issue, std::span<const DrawRecord> earlier,
             std::size_t history_window = kHistoryWindow);
  // The draws of `history` before `issue`.
  RunContext(const DrawHistory& history, std::int64_t issue);
  ~RunContext();
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  std::int64_t issue() const { return issue_; }
  // A number no other context of the process has had: what compiled texts key their per-run notes
  // on (an address could be reused by a later context).
  std::uint64_t id() const { return id_; }
  // All draws before the issue, newest first: the history of the statistical expansion.
  std::span<const DrawRecord> earlier() const { return earlier_; }
  // The first history_limit() of them: what the history lines walk.
  std::span<const DrawRecord> history_window() const;
  std::size_t history_limit() const { return history_limit_; }
  // The draw just before the issue; nullptr when there is none.
  const DrawRecord* previous() const { return earlier_.empty() ? nullptr : &earlier_[0]; }

  // The issue's digit-class strings ("C=...;W=...;H=..." and the like), computed once.
  const std::string& cwh_digits() const { return cwh_digits_; }
  const std::string& rsm_digits() const { return rsm_digits_; }
  const std::string& nap_digits() const { return nap_digits_; }

  // A candidate's characteristic strings against the issue (冷温热, 复隔中, 邻孤传, 升平降).
  // Without a previous draw the rise/flat/fall string is empty. Three characters fit a short
  // string: no allocation.
  std::string CWHCharacter(std::string_view number) const;
  std::string RSMCharacter(std::string_view number) const;
  std::string NAPCharacter(std::string_view number) const;
  std::string AELCharacter(std::string_view number) const;

  // The previous draw's value of every condition field, indexed by ConditionField
  // (relation_condition.h), as DrawFieldValue gives it; computed once. Empty texts when there is no
  // previous draw.
  const std::vector<std::string>& previous_field_values() const { return previous_field_values_; }

  // A candidate's value of condition field number `field` (ConditionField order), as FieldValue
  // gives it. The values of the last number asked about are kept, so the many relation lines of a
  // row judge one bet without computing a value twice; nothing is allocated.
  const std::string& CandidateFieldValue(std::string_view number, std::size_t field) const;

  // What the statistical lines of every text compiled in this context may expand to, together.
  // After compiling, exhausted() tells whether some were cut short.
  ExpansionBudget& expansion_budget() const { return expansion_budget_; }

  // Compiles a row's condition text once per run (see CompiledConditionText::Compile).
  CompiledConditionText Compile(std::string_view condition_text, LineTest test) const;

  // Compile and judge in one step: for single calls; the run compiles once and judges per bet.
  TextVerdict TestConditionText(std::string_view condition_text, LineTest test,
                                std::string_view number) const;

  // The digest of the first `rows` draws of the history window (all of it when it is shorter),
  // built on first use.
  const HistoryDigest& HistoryOf(std::size_t rows) const;

  // Turns this context into the one of the draw just before the issue: that draw's issue becomes
  // the issue and the history loses its newest draw. The digests built so far are moved by one draw
  // instead of being built again, which is what makes validating draw after draw cheap. The
  // expansion budget starts afresh, as for a new run. Needs a previous draw.
  void StepBack();

 private:
  // Everything that follows from the issue and the draws before it.
  void Derive();

  std::int64_t issue_;
  std::uint64_t id_;
  std::span<const DrawRecord> earlier_;
  std::size_t history_limit_;
  std::string cwh_digits_;
  std::string rsm_digits_;
  std::string nap_digits_;
  std::vector<std::string> previous_field_values_;
  // Class index (0, 1, 2) of every digit per family, read by the character functions.
  std::array<std::array<unsigned char, 10>, 3> classes_{};
  mutable std::map<std::size_t, std::unique_ptr<HistoryTally>> history_digests_;
  mutable ExpansionBudget expansion_budget_;
  // The last candidate's field values, filled field by field as they are asked for.
  mutable std::string candidate_;
  mutable std::vector<std::string> candidate_values_;
  mutable std::vector<unsigned char> candidate_known_;
};

}  // namespace kelto
