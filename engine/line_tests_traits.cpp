// The characteristic tests: 特征过滤 (the whole characteristic string) and 定位过滤 (one position
// of a pattern).
#include <string>
#include <vector>

#include "common/text.h"
#include "engine/condition_parse.h"
#include "engine/indicators.h"
#include "engine/line_tests_internal.h"
#include "engine/run_context.h"

namespace kelto {
namespace condition {
namespace {

enum class Pattern {
  kBigSmall,
  kOddEven,
  kPrime,
  kRoad,
  kCWH,
  kRSM,
  kNAP,
  kAEL,
  kUpDownFlat,
  kBigMidSmall,
  kNone
};

std::string PatternOf(Pattern pattern, std::string_view number, const RunContext& context) {
  switch (pattern) {
    case Pattern::kBigSmall:
      return BigSmallPattern(number);
    case Pattern::kOddEven:
      return OddEvenPattern(number);
    case Pattern::kPrime:
      return PrimeCompositePattern(number);
    case Pattern::kRoad:
      return Road012Pattern(number);
    case Pattern::kCWH:
      return context.CWHCharacter(number);
    case Pattern::kRSM:
      return context.RSMCharacter(number);
    case Pattern::kNAP:
      return context.NAPCharacter(number);
    case Pattern::kAEL:
      return context.AELCharacter(number);
    case Pattern::kUpDownFlat:
      return UpDownFlatPattern(number);
    case Pattern::kBigMidSmall:
      return BigMidSmallPattern(number);
    case Pattern::kNone:
      break;
  }
  return {};
}

struct ShortName {
  std::string_view short_name;
  std::string_view field;
  Pattern pattern;
};

// In this order: the first short name found anywhere in an item decides its field.
constexpr ShortName kShortNames[] = {
    {"大小", "大小特征", Pattern::kBigSmall},       {"奇偶", "奇偶特征", Pattern::kOddEven},
    {"质合", "质合特征", Pattern::kPrime},          {"012", "012路特征", Pattern::kRoad},
    {"冷温热", "冷温热特征", Pattern::kCWH},        {"复隔中", "复隔中特征", Pattern::kRSM},
    {"邻孤传", "邻孤传特征", Pattern::kNAP},        {"升降平", "升平降特征", Pattern::kAEL},
    {"上下平", "上下平特征", Pattern::kUpDownFlat}, {"大中小", "大中小特征", Pattern::kBigMidSmall},
};

const ShortName* FieldOfItem(std::string_view item) {
  for (const ShortName& name : kShortNames)
    if (Contains(item, name.short_name)) return &name;
  return nullptr;
}

// 特征过滤: the family's whole characteristic string must equal one of the values.
class Trait final : public LineEvaluator {
 public:
  Trait(Pattern pattern, std::vector<std::string> values)
      : pattern_(pattern), values_(std::move(values)) {}
  bool Test(std::string_view number, const RunContext& context) const override {
    const std::string computed = PatternOf(pattern_, number, context);  // once per line
    for (const std::string& v : values_)
      if (v == computed) return true;
    return false;
  }

 private:
  Pattern pattern_;
  std::vector<std::string> values_;
};

// 定位过滤: one item matches when its value stands in its pattern at the line's position.
class PositionTrait final : public LineEvaluator {
 public:
  struct Item {
    Pattern pattern;
    std::string value;
  };
  PositionTrait(std::size_t position, std::vector<Item> items)
      : position_(position), items_(std::move(items)) {}
  bool Test(std::string_view number, const RunContext& context) const override {
    for (const Item& item : items_) {
      const std::string pattern = PatternOf(item.pattern, number, context);
      // The 012路 pattern has one byte per position; the Chinese patterns one character, which
      // is three bytes here (two in the GBK files).
      const std::size_t width = item.pattern == Pattern::kRoad ? 1 : 3;
      const std::size_t offset = position_ * width;
      if (offset < pattern.size() &&
          std::string_view(pattern).substr(offset).starts_with(item.value))
        return true;
    }
    return false;
  }

 private:
  std::size_t position_;
  std::vector<Item> items_;
};

EvaluatorPtr CompileTrait(std::string_view line) {
  // Bytes 3 to 12 name the family; the values follow the first ":".
  std::string_view family = text::GbkMid(line, 2, 10);
  Pattern pattern = Pattern::kNone;
  if (family == "冷温热特征")
    pattern = Pattern::kCWH;
  else if (family == "复隔中特征")
    pattern = Pattern::kRSM;
  else if (family == "邻孤传特征")
    pattern = Pattern::kNAP;
  else if (family == "升降平特征")
    pattern = Pattern::kAEL;
  else if (family == "上下平特征")
    pattern = Pattern::kUpDownFlat;
  else if (family == "大中小特征")
    pattern = Pattern::kBigMidSmall;
  std::size_t colon = line.find(':');
  if (pattern == Pattern::kNone || colon == std::string_view::npos) return NeverHolds();
  std::vector<std::string> values;
  for (std::string_view v : SplitList(line.substr(colon + 1)))
    if (!v.empty()) values.emplace_back(v);
  return std::make_shared<Trait>(pattern, std::move(values));
}

EvaluatorPtr CompilePositionTrait(std::string_view line) {
  // Kind and "|" (2 bytes), the position word (8 bytes), ":"; the items follow.
  std::string_view word = text::GbkMid(line, 2, 8);
  std::size_t position;
  if (word == "百位过滤")
    position = 0;
  else if (word == "十位过滤")
    position = 1;
  else if (word == "个位过滤")
    position = 2;
  else
    return NeverHolds();
  std::vector<PositionTrait::Item> items;
  for (std::string_view item : SplitList(SkipGbk(line, 11))) {
    const ShortName* name = FieldOfItem(item);
    std::size_t dash = item.find('-');
    // An item without a field, or without a value after "-", matches nothing.
    if (!name || dash == std::string_view::npos || dash + 1 == item.size()) continue;
    items.push_back({name->pattern, std::string(item.substr(dash + 1))});
  }
  return std::make_shared<PositionTrait>(position, std::move(items));
}

}  // namespace

EvaluatorPtr CompileTraitLine(std::string_view line, LineTest test) {
  return test == LineTest::kTrait ? CompileTrait(line) : CompilePositionTrait(line);
}

}  // namespace condition

std::string TraitFieldName(std::string_view item) {
  const condition::ShortName* name = condition::FieldOfItem(item);
  return name ? std::string(name->field) : std::string();
}

}  // namespace kelto
