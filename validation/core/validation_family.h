#pragma once

#include <optional>
#include <string_view>

#include "engine/line_tests.h"

// The filter families the validation judges, by settings key, as the row registry describes them:
// the range rows' line "常规过滤", the kill rows' line "杀号过滤" and every condition row with a
// line test of its own (智能过滤 has none, and is not validated).
namespace kelto::validation {

enum class FamilyKind {
  kGeneral,    // 常规过滤: range row ":" low "-" high
  kCondition,  // condition lines judged by the row's line test, "D" inverting
  kHistory,    // 历史开奖: shown as 符合 / 不符合
  kCross,      // 交集过滤: shown as 符合 / 不符合
  kKill,       // 杀号过滤: kill row ":" digits
  kTrait,      // 特征过滤: the draw's characteristic among the listed ones
  kRelation,   // 关联过滤, 超级过滤
};

struct ValidationFamily {
  std::string_view key;
  std::string_view label;  // the report's second column
  FamilyKind kind = FamilyKind::kCondition;
  LineTest test = LineTest::kIntelligent;  // condition, history, cross and relation families
  bool super = false;  // 超级过滤: its statistical items are expanded once per run
};

// Nothing for a key the validation does not judge.
std::optional<ValidationFamily> FindValidationFamily(std::string_view key);

}  // namespace kelto::validation
