#include "engine/relation_line.h"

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
      : premise_(std::move(premise)), kind_(kind), conclusion_(std::move(conclusion)) {}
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
