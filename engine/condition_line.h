#pragma once

#include <bitset>
#include <memory>
#include <string>
#include <string_view>

#include "engine/line_tests.h"

// One condition line, parsed once into the form a bet only evaluates.
namespace kelto {

class RunContext;

// What a line's first character makes of it.
enum class LineKind {
  kBand,    // "E|lower-upper": the tolerance band, not a condition
  kKeep,    // "K": holds when its test holds
  kDelete,  // "D": holds when its test does not hold
  kOther,   // any other first character (relation lines start with "I"): as keep
};

// The parsed test of one line: built once, then asked per number. Implementations keep everything
// they need in parsed form, so Test allocates nothing.
class LineEvaluator {
 public:
  virtual ~LineEvaluator() = default;
  virtual bool Test(std::string_view number, const RunContext& context) const = 0;
  // Whether the run alone already decides the test, whatever the number: a relation line whose
  // premise fails on the previous draw holds for every candidate. Asked once per run and line.
  virtual bool HoldsForEveryNumber(const RunContext&) const { return false; }
  // Whether Test depends on the number alone, in every run: such a line's verdicts can be kept
  // per number across runs (a backtest judges the same 1000 numbers draw after draw).
  virtual bool NumberOnly() const { return false; }
  // The same, but only for the runs in which HoldsForEveryNumber is false: a relation line whose
  // premise looks at the previous draw, and whose other conditions look at the number alone.
  virtual bool NumberOnlyWhereApplies() const { return NumberOnly(); }
  // Test for every number 000 to 999 at once (bit n for the number n) where the evaluator can do
  // that faster than number by number; false (and `holds` untouched) where it cannot.
  virtual bool TestAll(const RunContext&, std::bitset<1000>&) const { return false; }
};

class CompiledLine {
 public:
  // Parses `line` (blanks and line breaks already removed) for the row test `test`.
  static CompiledLine Compile(std::string_view line, LineTest test);

  LineKind kind() const { return kind_; }
  const std::string& text() const { return *text_; }

  // Band lines only: whether "E|" was followed by two decimal integers around "-", and their
  // values.
  bool band_valid() const { return band_valid_; }
  int band_lower() const { return lower_; }
  int band_upper() const { return upper_; }

  // The row's test on `number`, before the "D" inversion. False for band lines.
  bool TestHolds(std::string_view number, const RunContext& context) const;

  // Whether the line holds for `number`: the test, inverted for "D" lines except on the relation
  // rows, whose lines carry their own keep/delete mark after "T|".
  bool Holds(std::string_view number, const RunContext& context) const;

  // Whether Holds is true for every number in `context`'s run (false when that is not known).
  bool HoldsForEveryNumber(const RunContext& context) const;

  // Holds, for a run in which HoldsForEveryNumber is false. A line that looks at the number alone
  // there keeps each three-digit number's verdict, so it is computed once for all runs.
  bool HoldsWhereApplies(std::string_view number, const RunContext& context) const;
  // Whether Holds depends on the number alone, whatever the run (band lines included: they never
  // hold).
  bool NumberOnly() const;
  // Whether HoldsWhereApplies keeps its verdicts per number (the line looks at the number alone
  // where it applies).
  bool KeepsVerdicts() const { return verdicts_ != nullptr; }
  // Whether it has kept a verdict for every number already.
  bool KnowsEveryNumber() const { return verdicts_ && verdicts_->known.all(); }
  // HoldsWhereApplies for every number 000 to 999 (bit n for the number n), for a line that keeps
  // its verdicts; judged once per number for all runs.
  const std::bitset<1000>& AllHoldWhereApplies(const RunContext& context) const;
  // Holds for every number at once where the line's test can give them so (see
  // LineEvaluator::TestAll); false otherwise.
  bool AllHold(const RunContext& context, std::bitset<1000>& holds) const;

 private:
  // Shared, like the evaluator: a run copies its expanded lines from run to run.
  std::shared_ptr<const std::string> text_ = std::make_shared<const std::string>();
  LineTest test_ = LineTest::kIntelligent;
  LineKind kind_ = LineKind::kOther;
  bool band_valid_ = false;
  int lower_ = 0;
  int upper_ = 0;
  std::shared_ptr<const LineEvaluator> evaluator_;  // shared: compiled texts are cheap to copy
  // The verdicts kept per number (index = the number's value), when the evaluator allows it;
  // shared by the copies of this line.
  struct Verdicts {
    std::bitset<1000> known;
    std::bitset<1000> holds;
  };
  std::shared_ptr<Verdicts> verdicts_;
};

}  // namespace kelto
