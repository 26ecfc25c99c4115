/*
 * Turns one condition line into a CompiledLine and answers it per number. Compile reads the kind
 * from the first character, parses the bounds of band lines, and picks an evaluator by the row's
 * test. Holds applies that evaluator and inverts its answer for "D" lines outside the relation
 * rows. A line whose evaluator looks at the number alone gets a verdict cache, shared by every
 * copy of the line and filled lazily by HoldsWhereApplies or all at once by AllHoldWhereApplies.
 */
#include "engine/condition_line.h"

#include "engine/condition_parse.h"
#include "engine/line_tests_internal.h"

namespace kelto {
namespace condition {
namespace {

// The evaluator for lines with no test of their own: it fails for every number. Because it reports
// number-only, the non-band lines that use it also get a verdict cache.
class Never final : public LineEvaluator {
 public:
  bool Test(std::string_view, const RunContext&) const override { return false; }
  bool NumberOnly() const override { return true; }
};

}  // namespace

EvaluatorPtr NeverHolds() {
  // One instance, built on first use, serves every line that never holds.
  static const EvaluatorPtr kNever = std::make_shared<Never>();
  return kNever;
}

}  // namespace condition

namespace {

// An empty line yields kOther, so it is judged like a keep line.
LineKind KindOf(std::string_view line) {
  switch (line.empty() ? '\0' : line.front()) {
    case 'E':
      return LineKind::kBand;
    case 'K':
      return LineKind::kKeep;
    case 'D':
      return LineKind::kDelete;
    default:
      return LineKind::kOther;
  }
}

// Each case returns its own parser's evaluator, so only kIntelligent reaches the fallback below.
condition::EvaluatorPtr CompileTest(std::string_view line, LineTest test) {
  switch (test) {
    case LineTest::kSum:
    case LineTest::kSumTail:
    case LineTest::kAc:
    case LineTest::kDistance:
    case LineTest::kRoad:
    case LineTest::kStraight:
    case LineTest::kOddEven:
    case LineTest::kBigSmall:
    case LineTest::kPrime:
      return condition::CompileListLine(line, test);
    case LineTest::kBanker:
    case LineTest::kType:
    case LineTest::kPair:
    case LineTest::kCross:
    case LineTest::kDigitCount:
      return condition::CompileDigitLine(line, test);
    case LineTest::kTrait:
    case LineTest::kPositionTrait:
      return condition::CompileTraitLine(line, test);
    case LineTest::kHistory:
      return condition::CompileHistoryLine(line);
    case LineTest::kRelation:
    case LineTest::kSuperRelation:
      return condition::CompileRelationLine(line);
    case LineTest::kIntelligent:
      // 智能过滤 has no test of its own: every one of its lines counts as a failed test, so its
      // "K" lines fail and its "D" lines hold.
      break;
  }
  return condition::NeverHolds();
}

}  // namespace

CompiledLine CompiledLine::Compile(std::string_view line, LineTest test) {
  CompiledLine compiled;
  compiled.text_ = std::make_shared<const std::string>(line);
  compiled.test_ = test;
  compiled.kind_ = KindOf(line);
  if (compiled.kind_ == LineKind::kBand) {
    // "E|" + lower + "-" + upper. Bounds that are not decimal integers leave the band unset; such a
    // line is judged as a failed line by the text (see CompiledConditionText::Test).
    std::string_view rest = line.substr(line.size() < 2 ? line.size() : 2);
    std::size_t dash = rest.find('-');
    compiled.band_valid_ = dash != std::string_view::npos &&
                           condition::ParseDecimal(rest.substr(0, dash), compiled.lower_) &&
                           condition::ParseDecimal(rest.substr(dash + 1), compiled.upper_);
    // A band that does not parse gets zero bounds, so no half-parsed value survives.
    if (!compiled.band_valid_) compiled.lower_ = compiled.upper_ = 0;
    // Band lines get the never-holding evaluator and no verdict cache; TestHolds and AllHold check
    // the kind before they reach the evaluator.
    compiled.evaluator_ = condition::NeverHolds();
    return compiled;
  }
  compiled.evaluator_ = CompileTest(line, test);
  // The cache starts with no number known and is created only for evaluators whose answer depends
  // on the number alone wherever they apply.
  if (compiled.evaluator_->NumberOnlyWhereApplies())
    compiled.verdicts_ = std::make_shared<Verdicts>();
  return compiled;
}

bool CompiledLine::TestHolds(std::string_view number, const RunContext& context) const {
  if (kind_ == LineKind::kBand) return false;
  return evaluator_->Test(number, context);
}

bool CompiledLine::Holds(std::string_view number, const RunContext& context) const {
  bool holds = TestHolds(number, context);
  const bool relation = test_ == LineTest::kRelation || test_ == LineTest::kSuperRelation;
  // Relation lines carry their own keep/delete mark, so a "D" relation line is not inverted here.
  if (kind_ == LineKind::kDelete && !relation) holds = !holds;
  return holds;
}

bool CompiledLine::HoldsForEveryNumber(const RunContext& context) const {
  // Only the relation rows, which never invert, carry such lines.
  const bool relation = test_ == LineTest::kRelation || test_ == LineTest::kSuperRelation;
  return relation && kind_ != LineKind::kBand && evaluator_->HoldsForEveryNumber(context);
}

bool CompiledLine::HoldsWhereApplies(std::string_view number, const RunContext& context) const {
  // A text that is not three characters has no index from 0 to 999, so it is judged without the
  // cache.
  if (!verdicts_ || number.size() != 3) return Holds(number, context);
  int index = 0;
  for (char c : number) {
    if (c < '0' || c > '9') return Holds(number, context);
    // Builds the cache index from the digits, e.g. "042" gives 42.
    index = index * 10 + (c - '0');
  }
  const auto i = static_cast<std::size_t>(index);
  // The first ask for a number stores its verdict, and later asks from this line or any copy read
  // it back. A const method can fill the cache because the cache sits behind a shared pointer.
  if (!verdicts_->known.test(i)) {
    verdicts_->holds.set(i, Holds(number, context));
    verdicts_->known.set(i);
  }
  return verdicts_->holds.test(i);
}

const std::bitset<1000>& CompiledLine::AllHoldWhereApplies(const RunContext& context) const {
  // Requires a verdict cache (KeepsVerdicts). Only numbers not yet known are judged, so verdicts
  // kept earlier are reused rather than recomputed.
  if (!verdicts_->known.all()) {
    char number[3];
    for (std::size_t i = 0; i < 1000; ++i) {
      if (verdicts_->known.test(i)) continue;
      number[0] = static_cast<char>('0' + i / 100);
      number[1] = static_cast<char>('0' + i / 10 % 10);
      number[2] = static_cast<char>('0' + i % 10);
      verdicts_->holds.set(i, Holds(std::string_view(number, 3), context));
    }
    verdicts_->known.set();
  }
  return verdicts_->holds;
}

bool CompiledLine::AllHold(const RunContext& context, std::bitset<1000>& holds) const {
  if (kind_ == LineKind::kBand || !evaluator_->TestAll(context, holds)) return false;
  const bool relation = test_ == LineTest::kRelation || test_ == LineTest::kSuperRelation;
  // Flips the whole set, the same inversion Holds applies number by number.
  if (kind_ == LineKind::kDelete && !relation) holds.flip();
  return true;
}

bool CompiledLine::NumberOnly() const {
  // Band lines count as number-only because they never hold, whatever the run.
  return kind_ == LineKind::kBand || evaluator_->NumberOnly();
}

}  // namespace kelto
