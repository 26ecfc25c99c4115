#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/draw_history.h"

// Condition fields: "field=value" conditions on a subject's three-digit result and characteristics,
// shared by relation lines, statistical lines and the relation editor. In a premise a condition
// carries a subject prefix: "F|" the previous draw, "C|" the current number; without one it means
// the current number.
namespace kelto {

class RunContext;

enum class ConditionField {
  kDigit,
  kHundreds,
  kTens,
  kUnits,
  kPair,
  kFrontTwo,
  kBackTwo,
  kSum,
  kSpan,
  kBigSmallRatio,
  kOddEvenRatio,
  kBetType,
  kAverage,
  kRemainder,
  kAc,
  kSumTail,
  kDistance,
  kOddEvenPattern,
  kBigSmallPattern,
  kPrimePattern,
  kRoadPattern,
  kBigMidSmall,
  kUpDownFlat,
  kNAP,
  kCWH,
  kAEL,
  kRSM,
  kUnknown,
};

// "数字" -> kDigit ... "复隔中特征" -> kRSM; kUnknown for any other name.
ConditionField FieldOfName(std::string_view name);

// The items field "=" value for every value of `field`, in the order the relation editor offers
// them; `field` may be preceded by a prefix and "|" (the items never carry it). Empty for an
// unknown field.
std::vector<std::string> FieldValueList(std::string_view field);

// The value of `field` for a past draw, as text: computed from its result, or its stored
// characteristic for the four history families. Empty for an unknown field.
std::string DrawFieldValue(const DrawRecord& draw, std::string_view field);

// Whether every condition of `list` holds for a candidate: "F|" conditions look at the context's
// previous draw (and fail when there is none), the others at `number`, whose history
// characteristics are taken against the context's issue. A field that is not known holds; an
// empty list holds.
bool MatchConditionList(std::string_view list, std::string_view number, const RunContext& context);

// Whether every condition of `list` holds for a past draw: "F|" conditions look at `previous`, all
// others at `current`; characteristics are the records' stored values.
bool MatchDrawConditions(std::string_view list, const DrawRecord& current,
                         const DrawRecord& previous);

// Parsed conditions, for callers that test one list many times.
struct ParsedCondition {
  bool previous = false;  // "F": the previous draw is the subject
  ConditionField field = ConditionField::kUnknown;
  std::string value;
  bool value_is_integer = false;
  int integer = 0;
};

// A condition list parsed as MatchConditionList reads it: the field starts at the third character
// when the first is "C" or "F", at the first otherwise, and ends before the first "=".
std::vector<ParsedCondition> ParseCandidateConditions(std::string_view list);
// A condition list parsed as MatchDrawConditions reads it: the field lies between the first "|" and
// the first "=".
std::vector<ParsedCondition> ParseDrawConditions(std::string_view list);

// Evaluation of parsed lists (the same verdicts as the text forms above).
bool MatchParsedConditions(std::span<const ParsedCondition> conditions, std::string_view number,
                           const RunContext& context);
bool MatchParsedDrawConditions(const std::vector<ParsedCondition>& conditions,
                               const DrawRecord& current, const DrawRecord& previous);

}  // namespace kelto
