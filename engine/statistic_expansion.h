#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/draw_history.h"
#include "engine/condition_line.h"

// Statistical lines: relation lines whose conclusion is mined from history. "I|" + premise + "T|" +
// kind + ":" + specifications, where a premise value may be "所有" (every value of its field) and a
// specification reads count "Q" field ":" lower "%-" upper "%" (100Q和值:10%-30%). Each is expanded
// once per run into ordinary relation lines. `history` is always the draws before the issue being
// bet on, newest first.
namespace kelto {

class RunContext;

// A premise list with every "所有" condition replaced by each value of its field, as the cartesian
// product in condition order (the first condition varies slowest), each combination joined with
// ",". C|大小比=所有,F|余数=1 gives four lists, C|大小比=0:3,F|余数=1 to C|大小比=3:0,F|余数=1.
// Combinations are not cut at 255 bytes: the engine keeps lines of any length.
// A premise with more than kMaxCombinations combinations is beyond any sensible statistic (and
// would stall the run): it expands to nothing.
inline constexpr std::size_t kMaxCombinations = 10000;
std::vector<std::string> ExpandAllValues(std::string_view premise_list);

// The bound on everything the statistical lines of one run expand to. One line is held below
// kMaxCombinations, but a settings file may hold hundreds of such lines, and every line they expand
// to is compiled and judged for every bet. The budget counts the lines made and their bytes, and
// the work of expanding even when little is picked: the combination-specification pairs, and the
// premise conditions tested on the draws walked for them. At the bound the expansion stops where it
// stands, and the run goes on with what was expanded.
inline constexpr std::size_t kMaxExpandedLines = 100'000;
inline constexpr std::size_t kMaxExpandedBytes = 8u << 20;
inline constexpr std::size_t kMaxExpansionPairs = 400'000;
inline constexpr std::size_t kMaxConditionTests = 80'000'000;

class ExpansionBudget {
 public:
  // Room for a line of `pairs` combination-specification pairs whose walks test `condition_tests`
  // premise conditions in all; false, and the budget exhausted, when it would pass the bound.
  bool TakeWork(std::size_t pairs, std::size_t condition_tests);
  // Room for one more expanded line of `bytes`; false, and the budget exhausted, at the bound.
  bool TakeLine(std::size_t bytes);
  bool exhausted() const { return exhausted_; }
  std::size_t lines() const { return lines_; }
  std::size_t bytes() const { return bytes_; }

 private:
  std::size_t lines_ = 0;
  std::size_t bytes_ = 0;
  std::size_t pairs_ = 0;
  std::size_t tests_ = 0;
  bool exhausted_ = false;
};

// What the user is told when a run's statistical lines reached the bound.
std::string ExpansionLimitNotice();

// The field "=" value items of `specification` whose share of all values counted lies inside its
// percent range, in the order of FieldValueList. The first N draws of `history` are walked; a draw
// counts when MatchDrawConditions(premise, draw, the draw before it) holds (the oldest draw is its
// own predecessor). A specification whose numbers do not parse, an unknown field, or no counted
// value at all picks nothing. Shares are compared exactly in integers: lower × total ≤ 100 × count
// ≤ upper × total.
std::vector<std::string> PickValuesByFrequency(std::string_view premise_list,
                                               std::string_view specification,
                                               std::span<const DrawRecord> history);

// The relation lines of one statistical line, "I|" + combination + "T|" + kind + ":" + item per
// picked item, for every combination (in order) and every specification (in order). A line without
// "T|" has no conclusion to mine and expands to nothing; so does a line whose combinations times
// specifications exceed kMaxCombinations (each pair walks the history once).
// The expansion takes from `budget` and stops where it runs out.
std::vector<std::string> ExpandStatisticLine(std::string_view line,
                                             std::span<const DrawRecord> history,
                                             ExpansionBudget& budget);
std::vector<std::string> ExpandStatisticLine(std::string_view line,
                                             std::span<const DrawRecord> history);

// `lines` with every line that contains "%" replaced by its expansion: the other lines keep their
// places and the expansions follow them, in the order of the statistical lines. The expansions take
// from `budget` (a fresh one when none is given); once it is exhausted the remaining statistical
// lines expand to nothing.
std::vector<std::string> ExpandStatisticLines(const std::vector<std::string>& lines,
                                              std::span<const DrawRecord> history,
                                              ExpansionBudget* budget = nullptr);

// The lines of one text (a super-filter row) expanded run after run, for a backtest that bets on
// draw after draw. Lines gives exactly the compiled lines of ExpandStatisticLines(lines, history,
// &budget), but when `history` is the previous call's history without its newest draw (the history
// of the draw before), the counts of each statistic move by that one draw instead of walking the
// history again, and every line is compiled once for all runs (so it keeps its verdicts per
// number). Meant for one thread.
class StatisticExpander {
 public:
  // `lines`: the text's lines, split; `test`: the row's line test the lines are compiled for.
  StatisticExpander(const std::vector<std::string>& lines, LineTest test);
  ~StatisticExpander();
  StatisticExpander(const StatisticExpander&) = delete;
  StatisticExpander& operator=(const StatisticExpander&) = delete;

  // With `run` (whose earlier draws are `history`), the lines that hold for every number of that
  // run (their premise fails on its previous draw) are left out, though the budget counts them:
  // judging the text in that run gives the same verdicts, and far fewer lines are walked.
  const std::vector<CompiledLine>& Lines(std::span<const DrawRecord> history,
                                         ExpansionBudget& budget, const RunContext* run = nullptr);

 private:
  struct Statistic;
  void Count(std::span<const DrawRecord> history);
  void Step(std::span<const DrawRecord> older, std::span<const DrawRecord> history);

  LineTest test_;
  std::vector<CompiledLine> fixed_;  // the lines without "%", compiled once
  std::vector<std::unique_ptr<Statistic>> statistics_;
  std::span<const DrawRecord> counted_;  // the history the counts stand for
  bool counted_once_ = false;
  std::vector<CompiledLine> lines_;
};

}  // namespace kelto
