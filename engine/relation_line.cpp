#include "engine/relation_line.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

#include "engine/condition_parse.h"
#include "engine/line_tests_internal.h"
#include "engine/relation_condition.h"
#include "engine/run_context.h"

namespace kelto {
namespace condition {
namespace {

class Relation final : public LineEvaluator {
 public:
  Relation(std::vector<ParsedCondition> premise, char kind, std::vector<ParsedCondition> conclusion)
      : premise_(std::move(premise)), kind_(kind), conclusion_(std::move(conclusion)) {
    // The candidate's history characteristics are taken against the run's issue; every other
    // field of the candidate follows from its digits.
    const auto reads_run = [](const ParsedCondition& c) {
      return c.previous || c.field == ConditionField::kNAP || c.field == ConditionField::kCWH ||
             c.field == ConditionField::kAEL || c.field == ConditionField::kRSM;
    };
    candidate_only_ =
        std::none_of(premise_.begin(), premise_.end(),
                     [&](const ParsedCondition& c) { return !c.previous && reads_run(c); }) &&
        std::none_of(conclusion_.begin(), conclusion_.end(), reads_run);
    without_previous_ = std::none_of(premise_.begin(), premise_.end(),
                                     [](const ParsedCondition& c) { return c.previous; });
    conclusion_on_digits_ = std::none_of(conclusion_.begin(), conclusion_.end(), reads_run);
  }
  // A line fails a number only where its conclusion turns against it (a "K" conclusion that
  // fails, a "D" one that holds) and its premise holds. With a conclusion on the number's digits
  // alone, the numbers it turns against are found once for all runs, and only those need the
  // premise (e.g. a 冷温热 premise, which reads the run): most numbers hold without it.
  bool TestAll(const RunContext& context, std::bitset<1000>& holds) const override {
    if (!conclusion_on_digits_) return false;
    char text[3];
    const auto spell = [&text](std::size_t n) {
      text[0] = static_cast<char>('0' + n / 100);
      text[1] = static_cast<char>('0' + n / 10 % 10);
      text[2] = static_cast<char>('0' + n % 10);
      return std::string_view(text, 3);
    };
    if (!exposed_) {
      std::bitset<1000> exposed;
      for (std::size_t n = 0; n < 1000; ++n) {
        const bool concluded = MatchParsedConditions(conclusion_, spell(n), context);
        exposed.set(n, !((concluded && kind_ == 'K') || (!concluded && kind_ == 'D')));
      }
      exposed_ = exposed;
    }
    holds.set();
    for (std::size_t n = 0; n < 1000; ++n)
      if (exposed_->test(n)) holds.set(n, Test(spell(n), context));
    return true;
  }
  bool NumberOnly() const override { return candidate_only_ && without_previous_; }
  // Conditions on the previous draw come first in the premise (ParseCandidateConditions), so
  // where they hold the rest of the line looks at the candidate alone.
  bool NumberOnlyWhereApplies() const override { return candidate_only_; }
  bool Test(std::string_view number, const RunContext& context) const override {
    if (!MatchParsedConditions(premise_, number, context)) return true;  // the line does not apply
    const bool concluded = MatchParsedConditions(conclusion_, number, context);
    return (concluded && kind_ == 'K') || (!concluded && kind_ == 'D');
  }
  bool HoldsForEveryNumber(const RunContext& context) const override {
    // The premise's conditions on the previous draw come first and are the same for every
    // candidate: when they fail, the line does not apply to anyone in this run.
    std::size_t on_previous = 0;
    while (on_previous < premise_.size() && premise_[on_previous].previous) ++on_previous;
    if (on_previous == 0) return false;
    return !MatchParsedConditions(std::span(premise_).first(on_previous), "", context);
  }

 private:
  std::vector<ParsedCondition> premise_;
  char kind_;
  std::vector<ParsedCondition> conclusion_;
  bool candidate_only_ = false;
  bool without_previous_ = false;
  bool conclusion_on_digits_ = false;
  mutable std::optional<std::bitset<1000>> exposed_;  // the numbers the conclusion turns against
};

}  // namespace

EvaluatorPtr CompileRelationLine(std::string_view line) {
  const std::optional<RelationLineParts> parts = SplitRelationLine(line);
  if (!parts) return NeverHolds();
  return std::make_shared<Relation>(ParseCandidateConditions(parts->premise), parts->kind,
                                    ParseCandidateConditions(parts->conclusion));
}

}  // namespace condition

std::optional<RelationLineParts> SplitRelationLine(std::string_view line) {
  const std::size_t t = line.find("T|");
  if (t == std::string_view::npos) return std::nullopt;
  RelationLineParts parts;
  parts.premise = condition::SkipGbk(line.substr(0, t), 2);
  const std::string_view after = line.substr(t + 2);
  parts.kind = after.empty() ? '\0' : after.front();
  parts.conclusion = condition::SkipGbk(after, 2);
  return parts;
}

bool TestRelationLine(std::string_view line, std::string_view number, const RunContext& context) {
  return condition::CompileRelationLine(line)->Test(number, context);
}

}  // namespace kelto
