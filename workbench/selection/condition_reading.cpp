#include "workbench/selection/condition_reading.h"

#include <optional>
#include <vector>

#include "engine/condition_line.h"
#include "engine/condition_text.h"
#include "engine/relation_condition.h"
#include "engine/relation_fields.h"
#include "engine/relation_line.h"

namespace kelto {
namespace {

// "上期和值为12且百位为3": the conditions as the run keeps them (unknown fields hold, so they are
// not read); `subject` names what a condition without "F|" looks at.
std::string ReadConditions(std::string_view list, std::string_view subject) {
  std::string text;
  for (const ParsedCondition& c : ParseCandidateConditions(list)) {
    if (!text.empty()) text += "且";
    text += c.previous ? "上期" : std::string(subject);
    text += relation::NameOfField(c.field);
    text += "为" + c.value;
  }
  return text;
}

std::string ReadRelationLine(std::string_view line) {
  const std::optional<RelationLineParts> parts = SplitRelationLine(line);
  if (!parts) return "（无效的关联条件，不会满足）" + std::string(line);
  const std::string premise = ReadConditions(parts->premise, "号码的");
  const std::string conclusion = ReadConditions(parts->conclusion, "");
  std::string act;
  if (parts->kind == 'K')
    act = "只保留" + conclusion + "的号码";
  else if (parts->kind == 'D')
    act = "删除" + conclusion + "的号码";
  else
    act = "删除所有号码";  // a line that is neither keeps nothing its premise applies to
  return premise.empty() ? "对所有号码，" + act : "若" + premise + "，则" + act;
}

}  // namespace

std::string ReadConditionLine(std::string_view line, LineTest test) {
  const CompiledLine compiled = CompiledLine::Compile(line, test);
  if (compiled.kind() == LineKind::kBand) {
    if (!compiled.band_valid()) return "容错范围无效：" + std::string(line);
    return "容错：允许" + std::to_string(compiled.band_lower()) + "至" +
           std::to_string(compiled.band_upper()) + "条条件不满足";
  }
  // A statistical line becomes relation lines only against the draws of a run.
  if (test == LineTest::kSuperRelation && line.find('%') != std::string_view::npos)
    return "统计条件，过滤时按开奖历史展开：" + std::string(line);
  if (test == LineTest::kRelation || test == LineTest::kSuperRelation)
    return ReadRelationLine(line);
  if (test == LineTest::kIntelligent)
    return "本机无专家条件，过滤时计为一条不满足：" + std::string(line);
  // Other rows: the line's own words after its mark, kept or removed as its mark says.
  const std::string_view words = line.size() > 2 ? line.substr(2) : std::string_view();
  switch (compiled.kind()) {
    case LineKind::kDelete:
      return "删除符合“" + std::string(words) + "”的号码";
    default:
      return "保留符合“" + std::string(words) + "”的号码";
  }
}

std::string ReadConditionText(std::string_view condition_text, LineTest test) {
  std::string reading;
  for (const std::string& line : SplitConditionText(condition_text)) {
    if (!reading.empty()) reading += "\n";
    reading += ReadConditionLine(line, test);
  }
  return reading;
}

}  // namespace kelto
