#pragma once

#include <string>
#include <string_view>

#include "engine/relation_condition.h"

// The value of a condition field for one subject, and whether a parsed condition holds for it.
namespace kelto::relation {

// A subject of a condition: a three-digit result with either stored characteristics (a past draw)
// or characteristics computed against the context's issue (a candidate).
struct Subject {
  std::string_view result;
  const DrawRecord* record = nullptr;   // stored characteristics, when set
  const RunContext* context = nullptr;  // otherwise computed against this context's issue
};

// The field's value as text ("10" for a sum of 10, "组三", "冷温热"). Empty for an unknown field.
std::string FieldValue(ConditionField field, const Subject& subject);

// Whether `condition` holds for `subject` (an unknown field holds).
bool ConditionHolds(const ParsedCondition& condition, const Subject& subject);

// Whether `condition` holds for a subject whose value of the condition's field is `value` (as
// FieldValue gives it): the same verdict as ConditionHolds, for values computed once per run.
bool ConditionHoldsOnValue(const ParsedCondition& condition, std::string_view value);

// The table row of a field: its name and its values in the order the editor offers them.
std::string_view NameOfField(ConditionField field);
const std::vector<std::string>& ValuesOfField(ConditionField field);

}  // namespace kelto::relation
