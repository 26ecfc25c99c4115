/*
 * Holds the indicator catalog as one static list in IndicatorId order and maps numbers and
 * characteristic strings to positions in each indicator's value list. History-free values are
 * worked out from the number's digits. The five word families are listed by Combinations and
 * parsed by CombinationIndex in the same base-3 order. DrawCharacteristic prefers the string a
 * draw has stored and otherwise computes it from the earlier draws.
 */
#include "statistics/indicator_catalog.h"

#include <array>

#include "engine/characteristics.h"
#include "engine/indicators.h"

namespace kelto::stats {
namespace {

using Words = std::array<std::string_view, 3>;

// The class words of the per-position families, in the order their values are listed.
constexpr Words kRoadWords = {"0", "1", "2"};
constexpr Words kColdWarmHotWords = {"冷", "温", "热"};
constexpr Words kRepeatSkipMiddleWords = {"复", "隔", "中"};
constexpr Words kNeighbourWords = {"邻", "孤", "传"};
constexpr Words kRiseFlatFallWords = {"升", "平", "降"};

// Inclusive: Range(0, 27) gives 28 values, so a sum's value index is the sum itself.
std::vector<std::string> Range(int from, int to) {
  std::vector<std::string> values;
  for (int v = from; v <= to; ++v) values.push_back(std::to_string(v));
  return values;
}

// Every three-position combination of the words, first position slowest.
std::vector<std::string> Combinations(const Words& words) {
  std::vector<std::string> values;
  for (std::string_view a : words)
    for (std::string_view b : words)
      for (std::string_view c : words)
        values.push_back(std::string(a) + std::string(b) + std::string(c));
  return values;
}

const std::vector<Indicator>& Catalog() {
  // Entries must stay in IndicatorId order, because IndicatorOf and DrawStatistics::table index by
  // the enum's value.
  static const std::vector<Indicator> catalog = {
      {IndicatorId::kSum, "和值", false, Range(0, 27)},
      {IndicatorId::kSpan, "跨度", false, Range(0, 9)},
      {IndicatorId::kAc, "AC值", false, Range(1, 3)},
      {IndicatorId::kOddEven,
       "奇偶型",
       false,
       {"奇奇奇", "奇奇偶", "奇偶奇", "奇偶偶", "偶偶奇", "偶奇奇", "偶奇偶", "偶偶偶"}},
      {IndicatorId::kBigSmall,
       "大小型",
       false,
       {"大大大", "大大小", "大小大", "大小小", "小大大", "小大小", "小小大", "小小小"}},
      {IndicatorId::kPrimeComposite,
       "质合型",
       false,
       {"质质质", "质质合", "质合质", "质合合", "合质质", "合合质", "合质合", "合合合"}},
      {IndicatorId::kRoad012, "012路", false, Combinations(kRoadWords)},
      {IndicatorId::kShape, "形态", false, {"豹子", "组三", "组六"}},
      {IndicatorId::kColdWarmHot, "冷温热", true, Combinations(kColdWarmHotWords)},
      {IndicatorId::kRepeatSkipMiddle, "复隔中", true, Combinations(kRepeatSkipMiddleWords)},
      {IndicatorId::kNeighbourIsolatedPassed, "邻孤传", true, Combinations(kNeighbourWords)},
      {IndicatorId::kRiseFlatFall, "升平降", true, Combinations(kRiseFlatFallWords)},
  };
  return catalog;
}

// Null for indicators without a word family; each from_history entry has one, and
// CharacteristicValueIndex checks from_history before it dereferences.
const Words* WordsOf(IndicatorId id) {
  switch (id) {
    case IndicatorId::kRoad012:
      return &kRoadWords;
    case IndicatorId::kColdWarmHot:
      return &kColdWarmHotWords;
    case IndicatorId::kRepeatSkipMiddle:
      return &kRepeatSkipMiddleWords;
    case IndicatorId::kNeighbourIsolatedPassed:
      return &kNeighbourWords;
    case IndicatorId::kRiseFlatFall:
      return &kRiseFlatFallWords;
    default:
      return nullptr;
  }
}

// The index of a text made of three class words, without building the value list's strings.
int CombinationIndex(const Words& words, std::string_view text) {
  int index = 0;
  for (int position = 0; position < 3; ++position) {
    int found = -1;
    for (int w = 0; w < 3 && found < 0; ++w) {
      if (text.starts_with(words[w])) found = w;
    }
    if (found < 0) return -1;
    text.remove_prefix(words[found].size());
    index = index * 3 + found;
  }
  return text.empty() ? index : -1;
}

// A linear search by exact text; -1 when the text is absent.
int ListIndex(const std::vector<std::string>& values, std::string_view text) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] == text) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::span<const Indicator> Indicators() { return Catalog(); }

const Indicator& IndicatorOf(IndicatorId id) { return Catalog()[static_cast<std::size_t>(id)]; }

int NumberValueIndex(IndicatorId id, std::string_view number) {
  // A text that is not a number gives -1 under every indicator.
  if (!IsNumber(number)) return -1;
  switch (id) {
    case IndicatorId::kSum:
      return DigitSum(number);
    case IndicatorId::kSpan:
      return SpanValue(number);
    case IndicatorId::kAc:
      // Sum and span lists start at 0, so they index directly; the AC list starts at 1, hence the
      // -1.
      return AcValue(number) - 1;
    case IndicatorId::kOddEven:
    case IndicatorId::kBigSmall:
    case IndicatorId::kPrimeComposite: {
      const std::string pattern = id == IndicatorId::kOddEven    ? OddEvenPattern(number)
                                  : id == IndicatorId::kBigSmall ? BigSmallPattern(number)
                                                                 : PrimeCompositePattern(number);
      // These lists do not follow combination order, so the pattern is found by its text, and a
      // pattern not in the list gives -1.
      return ListIndex(IndicatorOf(id).values, pattern);
    }
    case IndicatorId::kRoad012:
      return CombinationIndex(kRoadWords, Road012Pattern(number));
    case IndicatorId::kShape:
      // Three equal digits are 豹子 (0); otherwise IsGroupThree tells 组三 (1) from 组六 (2).
      if (number[0] == number[1] && number[1] == number[2]) return 0;
      return IsGroupThree(number) ? 1 : 2;
    default:
      // History indicators fall here and give -1.
      return -1;
  }
}

int CharacteristicValueIndex(IndicatorId id, std::string_view characteristic) {
  // History-free indicators return here, before WordsOf could return null.
  if (!IndicatorOf(id).from_history) return -1;
  return CombinationIndex(*WordsOf(id), characteristic);
}

std::string DrawCharacteristic(IndicatorId id, const DrawRecord& draw,
                               std::span<const DrawRecord> earlier) {
  const std::string* stored = nullptr;
  switch (id) {
    case IndicatorId::kColdWarmHot:
      stored = &draw.cwh;
      break;
    case IndicatorId::kRepeatSkipMiddle:
      stored = &draw.rsm;
      break;
    case IndicatorId::kNeighbourIsolatedPassed:
      stored = &draw.nap;
      break;
    case IndicatorId::kRiseFlatFall:
      stored = &draw.ael;
      break;
    default:
      return {};
  }
  // An empty stored string counts as none stored, and the characteristic is computed from the
  // result against the earlier draws.
  if (!stored->empty()) return *stored;
  return BetCharacteristic(id, draw.result, earlier);
}

std::string BetCharacteristic(IndicatorId id, std::string_view bet,
                              std::span<const DrawRecord> history) {
  switch (id) {
    case IndicatorId::kColdWarmHot:
      return GetCWHCharacterFromRows(history, bet);
    case IndicatorId::kRepeatSkipMiddle:
      return GetRSMCharacterFromRows(history, bet);
    case IndicatorId::kNeighbourIsolatedPassed:
      return GetNAPCharacterFromRows(history, bet);
    case IndicatorId::kRiseFlatFall:
      return GetAELCharacterFromRows(history, bet);
    default:
      // History-free ids give an empty string, which CharacteristicValueIndex turns into -1.
      return {};
  }
}

}  // namespace kelto::stats
