#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/condition_line.h"
#include "engine/line_tests.h"

// A row's condition text: its lines and the tolerance band that lets some of them fail.
namespace kelto {

class RunContext;

// The verdict on a whole condition text for one number.
struct TextVerdict {
  bool holds = true;
  int failed_lines = 0;  // lines that failed and were counted against the band
};

// The verdict with the lines behind it, as the walk of Test met them.
struct TextExplanation {
  TextVerdict verdict;
  // Indexes into lines() of every failing line the walk met, in order: those the band tolerated,
  // then, when the text failed on a line, that line.
  std::vector<std::size_t> failed;
  // The band line in effect when the walk ended; -1 without one. When the text failed only because
  // fewer lines failed than the band asks for, this is the line that says so.
  int band_line = -1;
};

// The condition lines of a text: every blank removed from the whole text, split at CR, every LF
// removed from each piece. Empty pieces (a text ending in a line break, two breaks in a row) are no
// lines: an empty line has no kind and no test, so it is left out rather than judged.
std::vector<std::string> SplitConditionText(std::string_view condition_text);

class CompiledConditionText {
 public:
  CompiledConditionText() = default;

  // Parses every line of `condition_text` for `test`. For kSuperRelation the statistical lines
  // (those with "%") are expanded against `context` first (ExpandStatisticLines), once, here,
  // taking from the context's expansion budget; the compiled text keeps the expanded lines.
  static CompiledConditionText Compile(std::string_view condition_text, LineTest test,
                                       const RunContext& context);
  // Compiles lines that are already split (and, for relation rows, already expanded).
  static CompiledConditionText FromLines(const std::vector<std::string>& lines, LineTest test);
  // A text of lines compiled already (e.g. by a StatisticExpander).
  static CompiledConditionText FromCompiled(std::vector<CompiledLine> lines);

  // A text without lines (e.g. statistical lines that expanded to nothing) holds for every number.
  bool empty() const { return lines_.empty(); }
  const std::vector<CompiledLine>& lines() const { return lines_; }
  // Whether the verdict depends on the number alone, whatever the run: then a caller may keep it
  // per number.
  bool NumberOnly() const;

  // Judges the text for `number` under the tolerance band. The lines are walked in order; a band
  // line sets the band from where it stands; a failing line is tolerated while the band's upper
  // bound is above zero and fewer lines than that bound have failed, otherwise the text fails at
  // once. At the end the count of failed lines must lie inside the band (without a band every line
  // must hold). The compiled text holds no reference to the context it was compiled with, so the
  // same text may be judged under other contexts (the validation tests one text against many
  // draws). It notes, for the last context it was judged in, which lines hold for every number of
  // that run (relation lines whose premise fails on the previous draw), and skips them; so a text
  // is meant for one thread at a time.
  TextVerdict Test(std::string_view number, const RunContext& context) const;

  // The same walk and the same verdict as Test, with the failing lines noted. Slower than Test
  // (it allocates), for explaining a verdict rather than for the run.
  TextExplanation Explain(std::string_view number, const RunContext& context) const;

  // Every line judged on its own, without the band and without stopping at the first failure: the
  // indexes of the lines that do not hold for `number` (Holds, so "D" lines are inverted). Band
  // lines are not judged. This is how the history validation marks each item of a family right or
  // wrong; a caller that wants a line's test before inversion asks lines()[i].TestHolds.
  std::vector<std::size_t> FailingLines(std::string_view number, const RunContext& context) const;

  // The numbers 000 to 999 (bit n for the number n) the text fails in `context`'s run: the verdict
  // of Test for every number at once. Counted line by line over whole sets when a band, if any,
  // stands first (lines that keep their verdicts judge each number once for all runs); otherwise
  // each number is tested.
  std::bitset<1000> FailingNumbers(const RunContext& context) const;

 private:
  // Notes which lines hold for every number of `context`'s run, once per run.
  void PrepareSkips(const RunContext& context) const;
  template <bool kExplain>
  TextVerdict Walk(std::string_view number, const RunContext& context,
                   TextExplanation* explanation) const;

  std::vector<CompiledLine> lines_;
  mutable std::uint64_t run_of_skips_ = 0;   // RunContext::id() the skips were found for
  mutable std::vector<unsigned char> skip_;  // per line: holds for every number of that run
  // The lines of that run that are not skipped, in order: what a bet walks.
  mutable std::vector<std::uint32_t> walked_;
};

}  // namespace kelto
