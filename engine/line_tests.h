#pragma once

#include <string>
#include <string_view>

// The line tests of the condition rows, and each test as a free function on one raw line. Which
// test judges which row is the row registry's business (workbench/selection/row_registry.cpp). The
// filter run does not call these per bet: it compiles a row's text once per run
// (RunContext::Compile) and evaluates the compiled lines. These functions compile and evaluate one
// line in a single step and give exactly the same verdict; they serve tests, tools and callers that
// judge a single line now and then.
//
// Every test takes any byte string: a line that does not have its row's shape fails its test, it
// never throws and never reads past its end. Byte positions in a line ("skip 9 bytes") count GBK
// bytes (two for every Chinese character), because the lines come from GBK files; the texts here
// are UTF-8.
namespace kelto {

class RunContext;

enum class LineTest {
  kBanker,         // 加胆过滤
  kType,           // 数据类型
  kSum,            // 和值过滤
  kHistory,        // 历史开奖
  kCross,          // 交集过滤
  kTrait,          // 特征过滤
  kSumTail,        // 合值过滤
  kOddEven,        // 奇偶过滤
  kBigSmall,       // 大小过滤
  kPrime,          // 质合过滤
  kPair,           // 两码过滤
  kAc,             // AC过滤
  kDigitCount,     // 条件过滤
  kDistance,       // 码距过滤
  kRoad,           // 012路
  kStraight,       // 直选过滤
  kRelation,       // 关联过滤: relation lines, tested as they stand
  kIntelligent,    // 智能过滤: no test of its own; every non-band line counts as a failed test
  kPositionTrait,  // 定位过滤
  kSuperRelation,  // 超级过滤: relation lines after the statistical lines are expanded
};

// The pattern field of a family short name inside a 定位过滤 item: the first of 大小, 奇偶, 质合,
// 012, 冷温热, 复隔中, 邻孤传, 升降平, 上下平, 大中小 that occurs anywhere in `item` decides
// ("奇偶-奇" gives "奇偶特征", "升降平-升" gives "升平降特征"); empty when none occurs.
std::string TraitFieldName(std::string_view item);

// Single-line forms. `line` is one condition line (kind, "|", head, values); the result is whether
// the row's test holds for `number`, before any "D" inversion.
bool TestBankerLine(std::string_view line, std::string_view number);
bool TestTypeLine(std::string_view line, std::string_view number);
bool TestSumLine(std::string_view line, std::string_view number);
bool TestCrossLine(std::string_view line, std::string_view number);
bool TestSumTailLine(std::string_view line, std::string_view number);
bool TestOddEvenLine(std::string_view line, std::string_view number);
bool TestBigSmallLine(std::string_view line, std::string_view number);
bool TestPrimeLine(std::string_view line, std::string_view number);
bool TestPairLine(std::string_view line, std::string_view number);
bool TestAcLine(std::string_view line, std::string_view number);
bool TestDigitCountLine(std::string_view line, std::string_view number);
bool TestDistanceLine(std::string_view line, std::string_view number);
bool TestRoadLine(std::string_view line, std::string_view number);
// A 直选过滤 line headed "组6" or "组3" matches by group form: the bet's digits sorted equal a
// listed number's, and the bet has three different digits (组6) or exactly two equal (组3).
bool TestStraightLine(std::string_view line, std::string_view number);
// These read the draws before the context's issue.
bool TestTraitLine(std::string_view line, std::string_view number, const RunContext& context);
bool TestPositionTraitLine(std::string_view line, std::string_view number,
                           const RunContext& context);
bool TestHistoryLine(std::string_view line, std::string_view number, const RunContext& context);

}  // namespace kelto
