#include "engine/relation_condition.h"

#include <algorithm>

#include "engine/condition_parse.h"
#include "engine/relation_fields.h"
#include "engine/run_context.h"

namespace kelto {
namespace {

ParsedCondition Parsed(bool previous, std::string_view field, std::string_view value) {
  ParsedCondition c;
  c.previous = previous;
  c.field = FieldOfName(field);
  c.value = std::string(value);
  c.value_is_integer = condition::ParseDecimal(value, c.integer);
  return c;
}

// A condition without "=" has no field the table knows, so it holds like an unknown field.
std::vector<ParsedCondition> Parse(std::string_view list, bool draw_form) {
  std::vector<ParsedCondition> conditions;
  for (std::string_view text : condition::SplitList(list)) {
    const bool previous = !text.empty() && text.front() == 'F';
    std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) {
      conditions.push_back(Parsed(previous, {}, {}));
      continue;
    }
    std::string_view value = text.substr(eq + 1);
    std::size_t start = 0;
    if (draw_form) {
      std::size_t bar = text.find('|');
      start = bar != std::string_view::npos && bar < eq ? bar + 1 : 0;
    } else if (!text.empty() && (text.front() == 'C' || text.front() == 'F')) {
      start = 2 < eq ? 2 : eq;
    }
    conditions.push_back(Parsed(previous, text.substr(start, eq - start), value));
  }
  return conditions;
}

}  // namespace

ConditionField FieldOfName(std::string_view name) {
  for (int f = 0; f < static_cast<int>(ConditionField::kUnknown); ++f) {
    auto field = static_cast<ConditionField>(f);
    if (relation::NameOfField(field) == name) return field;
  }
  return ConditionField::kUnknown;
}

std::vector<std::string> FieldValueList(std::string_view field) {
  std::size_t bar = field.find('|');
  if (bar != std::string_view::npos) field = field.substr(bar + 1);
  const ConditionField f = FieldOfName(field);
  std::vector<std::string> items;
  for (const std::string& value : relation::ValuesOfField(f))
    items.push_back(std::string(field) + "=" + value);
  return items;
}

std::string DrawFieldValue(const DrawRecord& draw, std::string_view field) {
  return relation::FieldValue(FieldOfName(field), {draw.result, &draw, nullptr});
}

std::vector<ParsedCondition> ParseCandidateConditions(std::string_view list) {
  std::vector<ParsedCondition> conditions = Parse(list, false);
  // A list is a conjunction of pure tests, so their order does not change its verdict. Unknown
  // fields hold and are dropped; conditions on the previous draw go first, because they are the
  // same for every candidate of a run and reject most lines at once.
  std::erase_if(conditions,
                [](const ParsedCondition& c) { return c.field == ConditionField::kUnknown; });
  std::stable_partition(conditions.begin(), conditions.end(),
                        [](const ParsedCondition& c) { return c.previous; });
  return conditions;
}

std::vector<ParsedCondition> ParseDrawConditions(std::string_view list) {
  return Parse(list, true);
}

bool MatchParsedConditions(std::span<const ParsedCondition> conditions, std::string_view number,
                           const RunContext& context) {
  for (const ParsedCondition& c : conditions) {
    if (c.field == ConditionField::kUnknown) continue;
    if (c.previous) {
      // Without a draw before the issue there is nothing for an "F|" condition to hold on. The
      // previous draw's values are computed once per run.
      if (!context.previous()) return false;
      if (!relation::ConditionHoldsOnValue(
              c, context.previous_field_values()[static_cast<std::size_t>(c.field)]))
        return false;
      continue;
    }
    if (!relation::ConditionHoldsOnValue(
            c, context.CandidateFieldValue(number, static_cast<std::size_t>(c.field))))
      return false;
  }
  return true;
}

bool MatchParsedDrawConditions(const std::vector<ParsedCondition>& conditions,
                               const DrawRecord& current, const DrawRecord& previous) {
  for (const ParsedCondition& c : conditions) {
    const DrawRecord& record = c.previous ? previous : current;
    if (!relation::ConditionHolds(c, {record.result, &record, nullptr})) return false;
  }
  return true;
}

bool MatchConditionList(std::string_view list, std::string_view number, const RunContext& context) {
  return MatchParsedConditions(ParseCandidateConditions(list), number, context);
}

bool MatchDrawConditions(std::string_view list, const DrawRecord& current,
                         const DrawRecord& previous) {
  return MatchParsedDrawConditions(ParseDrawConditions(list), current, previous);
}

}  // namespace kelto
