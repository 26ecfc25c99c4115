// The list tests: a line names values and holds when the number's indicator equals one of them.
#include <string>
#include <vector>

#include "common/text.h"
#include "engine/condition_parse.h"
#include "engine/indicators.h"
#include "engine/line_tests_internal.h"

namespace kelto::condition {
namespace {

// Values compared as integers with DigitSum, AcValue or CodeDistance.
class IntegerList final : public LineEvaluator {
 public:
  bool NumberOnly() const override { return true; }
  IntegerList(int (*indicator)(std::string_view), std::vector<int> values)
      : indicator_(indicator), values_(std::move(values)) {}
  bool Test(std::string_view number, const RunContext&) const override {
    const int value = indicator_(number);
    for (int v : values_)
      if (v == value) return true;
    return false;
  }

 private:
  int (*indicator_)(std::string_view);
  std::vector<int> values_;
};

// Values compared as text with an indicator text (SumTail, Road012Pattern, the three patterns) or,
// without an indicator, with the number itself (直选过滤).
class TextList final : public LineEvaluator {
 public:
  bool NumberOnly() const override { return true; }
  TextList(std::string (*indicator)(std::string_view), std::vector<std::string> values)
      : indicator_(indicator), values_(std::move(values)) {}
  bool Test(std::string_view number, const RunContext&) const override {
    // The indicators' texts are at most nine bytes: they stay in the string's own buffer.
    const std::string computed = indicator_ ? indicator_(number) : std::string();
    const std::string_view value = indicator_ ? std::string_view(computed) : number;
    for (const std::string& v : values_)
      if (v == value) return true;
    return false;
  }

 private:
  std::string (*indicator_)(std::string_view);
  std::vector<std::string> values_;
};

// A 直选过滤 line headed "组6" or "组3" (the group editor's labels): a bet matches a listed number
// when their digits sorted are equal and the bet is of the label's kind (three different digits,
// or exactly two equal).
class GroupList final : public LineEvaluator {
 public:
  bool NumberOnly() const override { return true; }
  GroupList(bool (*kind)(std::string_view), std::vector<std::string> forms)
      : kind_(kind), forms_(std::move(forms)) {}
  bool Test(std::string_view number, const RunContext&) const override {
    if (!kind_(number)) return false;
    const std::string form = GroupForm(number);
    for (const std::string& f : forms_)
      if (f == form) return true;
    return false;
  }

 private:
  bool (*kind_)(std::string_view);
  std::vector<std::string> forms_;
};

// The values of a numeric list, in order, up to the first one that is not a digit text: the walk of
// the test ends there with the test failed, so later values can never make it hold.
std::vector<std::string_view> DigitValues(std::string_view list) {
  std::vector<std::string_view> values;
  for (std::string_view v : SplitList(list)) {
    if (!IsDigitText(v)) break;
    values.push_back(v);
  }
  return values;
}

EvaluatorPtr Integers(int (*indicator)(std::string_view), std::string_view list) {
  std::vector<int> values;
  for (std::string_view v : DigitValues(list)) {
    // An empty value (a trailing ",") counts as digits but is no number: it equals nothing, and
    // the walk goes on. So does a value too long to be any indicator.
    int parsed;
    if (ParseDecimal(v, parsed)) values.push_back(parsed);
  }
  return std::make_shared<IntegerList>(indicator, std::move(values));
}

EvaluatorPtr Texts(std::string (*indicator)(std::string_view), std::string_view list,
                   bool digits_only) {
  // An empty value (a trailing ",") equals no indicator: it is left out.
  std::vector<std::string> values;
  if (digits_only) {
    for (std::string_view v : DigitValues(list))
      if (!v.empty()) values.emplace_back(v);
  } else {
    for (std::string_view v : SplitList(list))
      if (!v.empty()) values.emplace_back(v);
  }
  return std::make_shared<TextList>(indicator, std::move(values));
}

// The values of the 直选过滤 line: skip 3 bytes and one ":"; then drop everything up to the first
// "=" when there is one, otherwise the first byte; then everything up to the first ":" (when there
// is one).
std::string_view StraightValues(std::string_view line) {
  std::string_view rest = SkipOneColon(SkipGbk(line, 3));
  std::size_t eq = rest.find('=');
  rest = eq != std::string_view::npos ? rest.substr(eq + 1) : SkipGbk(rest, 1);
  std::size_t colon = rest.find(':');
  if (colon != std::string_view::npos) rest = rest.substr(colon + 1);
  return rest;
}

// The head of a 直选过滤 line: what stands between the kind's "|" and the first ":".
std::string_view StraightHead(std::string_view line) {
  std::string_view rest = SkipGbk(line, 2);
  return rest.substr(0, rest.find(':'));
}

EvaluatorPtr Straight(std::string_view line) {
  const std::string_view head = StraightHead(line);
  bool (*kind)(std::string_view) = head == "组6"   ? IsGroupSix
                                   : head == "组3" ? IsGroupThree
                                                   : nullptr;
  if (!kind) return Texts(nullptr, StraightValues(line), true);
  std::vector<std::string> forms;
  for (std::string_view v : DigitValues(StraightValues(line)))
    if (!v.empty()) forms.push_back(SortDigitText(v));
  return std::make_shared<GroupList>(kind, std::move(forms));
}

}  // namespace

EvaluatorPtr CompileListLine(std::string_view line, LineTest test) {
  auto after = [line](std::size_t bytes) { return SkipOneColon(SkipGbk(line, bytes)); };
  switch (test) {
    case LineTest::kSum:
      // A sum line of nine bytes or fewer has no values to look at.
      if (text::GbkWidth(line) <= 9) return NeverHolds();
      return Integers(DigitSum, after(9));
    case LineTest::kAc:
      return Integers(AcValue, after(7));
    case LineTest::kDistance:
      return Integers(CodeDistance, after(9));
    case LineTest::kSumTail:
      return Texts(SumTail, after(9), true);
    case LineTest::kRoad:
      return Texts(Road012Pattern, after(8), true);
    case LineTest::kStraight:
      return Straight(line);
    // The three pattern lists do not check their values for digits.
    case LineTest::kOddEven:
      return Texts(OddEvenPattern, after(9), false);
    case LineTest::kBigSmall:
      return Texts(BigSmallPattern, after(9), false);
    case LineTest::kPrime:
      return Texts(PrimeCompositePattern, after(9), false);
    default:
      break;
  }
  return NeverHolds();
}

}  // namespace kelto::condition
