#pragma once

#include <string_view>

#include "engine/line_tests.h"

// The filter families the validation judges, by settings key: how an item is judged and how the
// report labels and draws it. A key that is none of these is not validated.
namespace kelto::validation {

enum class FamilyKind {
  kGeneral,    // 常规过滤: name ":" low "-" high, an indicator of the result inside the range
  kCondition,  // condition lines judged by the row's line test, "D" inverting
  kHistory,    // 历史开奖: shown as 符合 / 不符合
  kCross,      // 交集过滤: shown as 符合 / 不符合
  kKill,       // 杀号过滤: name ":" digits that must not be the result's
  kTrait,      // 特征过滤: the draw's characteristic among the listed ones
  kRelation,   // 关联过滤, 超级过滤
};

struct ValidationFamily {
  std::string_view key;
  std::string_view label;  // the report's second column
  FamilyKind kind;
  LineTest test;  // the engine's line test for condition, history, cross and relation items
  bool super = false;  // 超级过滤: its statistical items are expanded once per run
};

// Null for a key the validation does not know (智能过滤, say).
const ValidationFamily* FindValidationFamily(std::string_view key);

}  // namespace kelto::validation
