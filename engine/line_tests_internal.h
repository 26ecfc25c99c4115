#pragma once

#include <memory>
#include <string_view>

#include "engine/condition_line.h"
#include "engine/line_tests.h"

// The compilers behind CompiledLine, one per family of line tests. Each parses a line once into an
// evaluator; a line that does not have its row's shape compiles to an evaluator that always fails.
namespace kelto::condition {

using EvaluatorPtr = std::shared_ptr<const LineEvaluator>;

// An evaluator whose test never holds: the verdict on every malformed line.
EvaluatorPtr NeverHolds();

// 和值过滤, 合值过滤, AC过滤, 码距过滤, 012路, 直选过滤, 奇偶过滤, 大小过滤, 质合过滤.
EvaluatorPtr CompileListLine(std::string_view line, LineTest test);
// 加胆过滤, 数据类型, 两码过滤, 交集过滤, 条件过滤.
EvaluatorPtr CompileDigitLine(std::string_view line, LineTest test);
// 特征过滤, 定位过滤.
EvaluatorPtr CompileTraitLine(std::string_view line, LineTest test);
// 历史开奖.
EvaluatorPtr CompileHistoryLine(std::string_view line);
// 关联过滤, 超级过滤.
EvaluatorPtr CompileRelationLine(std::string_view line);

}  // namespace kelto::condition
