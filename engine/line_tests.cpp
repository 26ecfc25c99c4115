/*
 * Gives each line test a one-call form: Test compiles the line with CompiledLine::Compile and
 * evaluates it at once for one number. Tests that read only the number share one empty-history
 * context. Trait, position-trait and history tests pass on the caller's context instead. Each call
 * parses its line again, so repeated verdicts on one line cost a compile each.
 */
#include "engine/line_tests.h"

#include "engine/condition_line.h"
#include "engine/run_context.h"

namespace kelto {
namespace {

// The single-line forms of the tests that look at nothing but the number: an empty history.
const RunContext& NoHistory() {
  // Built on the first call and shared by all later ones; C++ makes this static initialization
  // thread-safe.
  static const RunContext kContext(0, {});
  return kContext;
}

// The compiled line is a temporary that is dropped after this one verdict. A number-only wrapper
// that omits the context gets the shared empty one.
bool Test(std::string_view line, LineTest test, std::string_view number,
          const RunContext& context = NoHistory()) {
  return CompiledLine::Compile(line, test).TestHolds(number, context);
}

}  // namespace

bool TestBankerLine(std::string_view l, std::string_view n) {
  return Test(l, LineTest::kBanker, n);
}
bool TestTypeLine(std::string_view l, std::string_view n) { return Test(l, LineTest::kType, n); }
bool TestSumLine(std::string_view l, std::string_view n) { return Test(l, LineTest::kSum, n); }
bool TestCrossLine(std::string_view l, std::string_view n) { return Test(l, LineTest::kCross, n); }
bool TestSumTailLine(std::string_view l, std::string_view n) {
  return Test(l, LineTest::kSumTail, n);
}
bool TestOddEvenLine(std::string_view l, std::string_view n) {
  return Test(l, LineTest::kOddEven, n);
}
bool TestBigSmallLine(std::string_view l, std::string_view n) {
  return Test(l, LineTest::kBigSmall, n);
}
bool TestPrimeLine(std::string_view l, std::string_view n) { return Test(l, LineTest::kPrime, n); }
bool TestPairLine(std::string_view l, std::string_view n) { return Test(l, LineTest::kPair, n); }
bool TestAcLine(std::string_view l, std::string_view n) { return Test(l, LineTest::kAc, n); }
bool TestDigitCountLine(std::string_view l, std::string_view n) {
  return Test(l, LineTest::kDigitCount, n);
}
bool TestDistanceLine(std::string_view l, std::string_view n) {
  return Test(l, LineTest::kDistance, n);
}
bool TestRoadLine(std::string_view l, std::string_view n) { return Test(l, LineTest::kRoad, n); }
bool TestStraightLine(std::string_view l, std::string_view n) {
  return Test(l, LineTest::kStraight, n);
}
// Unlike the wrappers above, these forward the caller's context, because their verdicts read the
// draws it holds.
bool TestTraitLine(std::string_view l, std::string_view n, const RunContext& context) {
  return Test(l, LineTest::kTrait, n, context);
}
bool TestPositionTraitLine(std::string_view l, std::string_view n, const RunContext& context) {
  return Test(l, LineTest::kPositionTrait, n, context);
}
bool TestHistoryLine(std::string_view l, std::string_view n, const RunContext& context) {
  return Test(l, LineTest::kHistory, n, context);
}

}  // namespace kelto
