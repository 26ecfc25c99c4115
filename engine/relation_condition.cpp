#include "engine/relation_condition.h"

#include <algorithm>

#include "engine/condition_parse.h"
#include "engine/relation_fields.h"
#include "engine/run_context.h"

namespace kelto {
namespace {

constexpr std::size_t kFields = static_cast<std::size_t>(ConditionField::kUnknown);

// The candidate's history characteristics are taken against the run's issue.
bool ReadsRun(ConditionField field) {
  return field == ConditionField::kNAP || field == ConditionField::kCWH ||
         field == ConditionField::kAEL || field == ConditionField::kRSM;
}

// The value of every field that follows from a number's digits alone, for each of the numbers 000
// to 999, worked out once per process (relation lines judge every number on every draw of a
// backtest); null for a text that is not three digits.
const std::string* DigitFieldValues(std::string_view number) {
  static const std::vector<std::string> table = [] {
    std::vector<std::string> values(1000 * kFields);
    for (std::size_t i = 0; i < 1000; ++i) {
      const char text[3] = {static_cast<char>('0' + i / 100), static_cast<char>('0' + i / 10 % 10),
                            static_cast<char>('0' + i % 10)};
      for (std::size_t f = 0; f < kFields; ++f)
        if (!ReadsRun(static_cast<ConditionField>(f)))
          values[i * kFields + f] = relation::FieldValue(
              static_cast<ConditionField>(f), {std::string_view(text, 3), nullptr, nullptr});
    }
    return values;
  }();
  if (number.size() != 3) return nullptr;
  std::size_t index = 0;
  for (char c : number) {
    if (c < '0' || c > '9') return nullptr;
    index = index * 10 + static_cast<std::size_t>(c - '0');
  }
  return &table[index * kFields];
}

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
  const std::string* digit_values = nullptr;
  bool looked_up = false;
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
    const auto field = static_cast<std::size_t>(c.field);
    if (!ReadsRun(c.field)) {
      if (!looked_up) {
        digit_values = DigitFieldValues(number);
        looked_up = true;
      }
      if (digit_values) {
        if (!relation::ConditionHoldsOnValue(c, digit_values[field])) return false;
        continue;
      }
    }
    if (!relation::ConditionHoldsOnValue(c, context.CandidateFieldValue(number, field)))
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
