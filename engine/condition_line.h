#pragma once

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
};

class CompiledLine {
 public:
  // Parses `line` (blanks and line breaks already removed) for the row test `test`.
  static CompiledLine Compile(std::string_view line, LineTest test);

  LineKind kind() const { return kind_; }
  const std::string& text() const { return text_; }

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

 private:
  std::string text_;
  LineTest test_ = LineTest::kIntelligent;
  LineKind kind_ = LineKind::kOther;
  bool band_valid_ = false;
  int lower_ = 0;
  int upper_ = 0;
  std::shared_ptr<const LineEvaluator> evaluator_;  // shared: compiled texts are cheap to copy
};

}  // namespace kelto
