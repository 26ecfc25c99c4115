#include "engine/relation_fields.h"

#include <array>
#include <vector>

#include "engine/condition_parse.h"
#include "engine/indicators.h"
#include "engine/run_context.h"

namespace kelto::relation {
namespace {

using Values = std::vector<std::string>;

Values Range(int from, int to, int width = 1) {
  Values values;
  for (int v = from; v <= to; ++v) {
    std::string text = std::to_string(v);
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
    values.push_back(text);
  }
  return values;
}

Values SortedPairs() {
  Values values;
  for (char a = '0'; a <= '9'; ++a)
    for (char b = a; b <= '9'; ++b) values.push_back(std::string{a, b});
  return values;
}

// The 27 texts over three class words, the first position varying slowest.
Values Triples(std::array<std::string_view, 3> words) {
  Values values;
  for (auto a : words)
    for (auto b : words)
      for (auto c : words) values.push_back(std::string(a) + std::string(b) + std::string(c));
  return values;
}

struct FieldRow {
  ConditionField field;
  std::string_view name;
  Values values;
};

const std::vector<FieldRow>& Table() {
  static const std::vector<FieldRow> kTable = [] {
    std::vector<FieldRow> t;
    t.push_back({ConditionField::kDigit, "数字", Range(0, 9)});
    t.push_back({ConditionField::kHundreds, "百位", Range(0, 9)});
    t.push_back({ConditionField::kTens, "十位", Range(0, 9)});
    t.push_back({ConditionField::kUnits, "个位", Range(0, 9)});
    t.push_back({ConditionField::kPair, "两码", SortedPairs()});
    t.push_back({ConditionField::kFrontTwo, "前二", Range(0, 99, 2)});
    t.push_back({ConditionField::kBackTwo, "后二", Range(0, 99, 2)});
    t.push_back({ConditionField::kSum, "和值", Range(0, 27)});
    t.push_back({ConditionField::kSpan, "跨度", Range(0, 9)});
    t.push_back({ConditionField::kBigSmallRatio, "大小比", {"0:3", "1:2", "2:1", "3:0"}});
    t.push_back({ConditionField::kOddEvenRatio, "奇偶比", {"0:3", "1:2", "2:1", "3:0"}});
    t.push_back({ConditionField::kBetType, "投注类型", {"组三", "组六"}});
    t.push_back({ConditionField::kAverage, "平均值", Range(0, 9)});
    t.push_back({ConditionField::kRemainder, "余数", Range(0, 2)});
    t.push_back({ConditionField::kAc, "AC值", Range(1, 3)});
    t.push_back({ConditionField::kSumTail, "合值(尾数)", Range(0, 9)});
    t.push_back({ConditionField::kDistance, "码距值", Range(2, 16)});
    t.push_back({ConditionField::kOddEvenPattern,
                 "奇偶特征",
                 {"奇奇奇", "奇奇偶", "奇偶奇", "奇偶偶", "偶偶奇", "偶奇奇", "偶奇偶", "偶偶偶"}});
    t.push_back({ConditionField::kBigSmallPattern,
                 "大小特征",
                 {"大大大", "大大小", "大小大", "大小小", "小大大", "小大小", "小小大", "小小小"}});
    t.push_back({ConditionField::kPrimePattern,
                 "质合特征",
                 {"质质质", "质质合", "质合质", "质合合", "合质质", "合合质", "合质合", "合合合"}});
    t.push_back({ConditionField::kRoadPattern, "012路特征", Triples({"0", "1", "2"})});
    t.push_back({ConditionField::kBigMidSmall, "大中小特征", Triples({"大", "中", "小"})});
    t.push_back({ConditionField::kUpDownFlat, "上下平特征", Triples({"上", "下", "平"})});
    t.push_back({ConditionField::kNAP, "邻孤传特征", Triples({"邻", "孤", "传"})});
    t.push_back({ConditionField::kCWH, "冷温热特征", Triples({"冷", "温", "热"})});
    t.push_back({ConditionField::kAEL, "升平降特征", Triples({"升", "平", "降"})});
    t.push_back({ConditionField::kRSM, "复隔中特征", Triples({"复", "隔", "中"})});
    return t;
  }();
  return kTable;
}

bool IsIntegerField(ConditionField field) {
  switch (field) {
    case ConditionField::kSum:
    case ConditionField::kSpan:
    case ConditionField::kRemainder:
    case ConditionField::kAc:
    case ConditionField::kDistance:
      return true;
    default:
      return false;
  }
}

int IntegerValue(ConditionField field, std::string_view result) {
  switch (field) {
    case ConditionField::kSum:
      return DigitSum(result);
    case ConditionField::kSpan:
      return SpanValue(result);
    case ConditionField::kRemainder:
      return RemainderValue(result);
    case ConditionField::kAc:
      return AcValue(result);
    case ConditionField::kDistance:
      return CodeDistance(result);
    default:
      return -1;
  }
}

// The stored or computed characteristic of a history family.
std::string Characteristic(ConditionField field, const Subject& s) {
  if (s.record) {
    switch (field) {
      case ConditionField::kNAP:
        return s.record->nap;
      case ConditionField::kCWH:
        return s.record->cwh;
      case ConditionField::kAEL:
        return s.record->ael;
      case ConditionField::kRSM:
        return s.record->rsm;
      default:
        return {};
    }
  }
  if (!s.context) return {};
  switch (field) {
    case ConditionField::kNAP:
      return s.context->NAPCharacter(s.result);
    case ConditionField::kCWH:
      return s.context->CWHCharacter(s.result);
    case ConditionField::kAEL:
      return s.context->AELCharacter(s.result);
    case ConditionField::kRSM:
      return s.context->RSMCharacter(s.result);
    default:
      return {};
  }
}

}  // namespace

std::string_view NameOfField(ConditionField field) {
  for (const FieldRow& row : Table())
    if (row.field == field) return row.name;
  return {};
}

const std::vector<std::string>& ValuesOfField(ConditionField field) {
  static const Values kNone;
  for (const FieldRow& row : Table())
    if (row.field == field) return row.values;
  return kNone;
}

std::string FieldValue(ConditionField field, const Subject& s) {
  const std::string_view r = s.result;
  if (IsIntegerField(field)) {
    int v = IntegerValue(field, r);
    return v < 0 ? std::string() : std::to_string(v);
  }
  switch (field) {
    case ConditionField::kDigit:
      return std::string(r);
    case ConditionField::kHundreds:
      return std::string(r.substr(0, 1));
    case ConditionField::kTens:
      return r.size() > 1 ? std::string(r.substr(1, 1)) : std::string();
    case ConditionField::kUnits:
      return r.size() > 2 ? std::string(r.substr(2, 1)) : std::string();
    case ConditionField::kPair:
      return GroupForm(r);
    case ConditionField::kFrontTwo:
      return r.size() >= 2 ? std::string(r.substr(0, 2)) : std::string();
    case ConditionField::kBackTwo:
      return r.size() >= 2 ? std::string(r.substr(r.size() - 2)) : std::string();
    case ConditionField::kBigSmallRatio:
      return BigSmallRatio(r);
    case ConditionField::kOddEvenRatio:
      return OddEvenRatio(r);
    case ConditionField::kBetType:
      return IsNumber(r) ? BetType(r) : std::string();
    case ConditionField::kAverage:
      return AverageText(r);
    case ConditionField::kSumTail:
      return SumTail(r);
    case ConditionField::kOddEvenPattern:
      return OddEvenPattern(r);
    case ConditionField::kBigSmallPattern:
      return BigSmallPattern(r);
    case ConditionField::kPrimePattern:
      return PrimeCompositePattern(r);
    case ConditionField::kRoadPattern:
      return Road012Pattern(r);
    case ConditionField::kBigMidSmall:
      return BigMidSmallPattern(r);
    case ConditionField::kUpDownFlat:
      return UpDownFlatPattern(r);
    case ConditionField::kNAP:
    case ConditionField::kCWH:
    case ConditionField::kAEL:
    case ConditionField::kRSM:
      return Characteristic(field, s);
    default:
      return {};
  }
}

bool ConditionHolds(const ParsedCondition& c, const Subject& s) {
  const std::string_view r = s.result;
  const std::string_view v = c.value;
  switch (c.field) {
    case ConditionField::kUnknown:
      return true;
    // An empty value names no digit and no pair: it occurs nowhere.
    case ConditionField::kDigit:
      return !v.empty() && r.find(v) != std::string_view::npos;
    case ConditionField::kPair:
      return !v.empty() && PairInGroupForm(r, v);
    default:
      break;
  }
  if (IsIntegerField(c.field)) {
    // "As an integer": a value that is no integer equals nothing.
    return c.value_is_integer && IntegerValue(c.field, r) == c.integer;
  }
  // Exact text equality; the computed texts are at most nine bytes and need no allocation. A
  // subject without a value (a draw without result or stored characteristic) equals no value.
  const std::string value = FieldValue(c.field, s);
  return !value.empty() && value == v;
}

bool ConditionHoldsOnValue(const ParsedCondition& c, std::string_view value) {
  const std::string_view v = c.value;
  switch (c.field) {
    case ConditionField::kUnknown:
      return true;
    case ConditionField::kDigit:  // the value is the result
    case ConditionField::kPair:   // the value is the group form
      return !v.empty() && value.find(v) != std::string_view::npos;
    default:
      break;
  }
  if (IsIntegerField(c.field)) {
    int parsed;
    return c.value_is_integer && condition::ParseDecimal(value, parsed) && parsed == c.integer;
  }
  return !value.empty() && value == v;
}

}  // namespace kelto::relation
