// 历史开奖: does the number resemble one of the last N draws, by any of the line's criteria.
#include <algorithm>
#include <vector>

#include "engine/condition_history.h"
#include "engine/condition_parse.h"
#include "engine/indicators.h"
#include "engine/line_tests_internal.h"
#include "engine/run_context.h"

namespace kelto::condition {
namespace {

enum class Criterion {
  kDirect,
  kSortedPair,
  kGroupThree,
  kAnyPair,
  kGroupSix,
  kSum,
  kTail,
  kSpan,
  kRemainder,
  kDistance,
  kBigSmallRatio,
  kOddEvenRatio,
  kBigSmallPattern,
  kOddEvenPattern,
  kPrimePattern,
  kRoadPattern,
  kUpDownFlat,
  kCWH,  // the stored characteristic strings
  kRSM,
  kNAP,
  kAEL
};

bool CriterionOf(std::string_view name, Criterion& criterion) {
  // "差值两码" and "组选两码" compare digit differences and pairs only for a draw whose result
  // equals the number, so they match exactly when "直选类型" does; that rule is kept as it stands.
  if (name == "直选类型" || name == "所有开奖" || name == "差值两码" || name == "组选两码")
    criterion = Criterion::kDirect;
  else if (name == "定位两码")
    criterion = Criterion::kSortedPair;
  else if (name == "组三类型")
    criterion = Criterion::kGroupThree;
  else if (name == "任意两码")
    criterion = Criterion::kAnyPair;
  else if (name == "组六类型")
    criterion = Criterion::kGroupSix;
  else if (name == "和值")
    criterion = Criterion::kSum;
  else if (name == "合值")
    criterion = Criterion::kTail;
  else if (name == "跨度")
    criterion = Criterion::kSpan;
  else if (name == "余数")
    criterion = Criterion::kRemainder;
  else if (name == "码距")
    criterion = Criterion::kDistance;
  else if (name == "大小比")
    criterion = Criterion::kBigSmallRatio;
  else if (name == "奇偶比")
    criterion = Criterion::kOddEvenRatio;
  else if (name == "大小特征")
    criterion = Criterion::kBigSmallPattern;
  else if (name == "奇偶特征")
    criterion = Criterion::kOddEvenPattern;
  else if (name == "质合特征")
    criterion = Criterion::kPrimePattern;
  else if (name == "012路特征")
    criterion = Criterion::kRoadPattern;
  else if (name == "上下平特征")
    criterion = Criterion::kUpDownFlat;
  else if (name == "冷温热特征")
    criterion = Criterion::kCWH;
  else if (name == "复隔中特征")
    criterion = Criterion::kRSM;
  else if (name == "邻孤传特征")
    criterion = Criterion::kNAP;
  else if (name == "升降平特征")
    criterion = Criterion::kAEL;
  else
    return false;
  return true;
}

// What the criteria compare of a three-digit number that does not depend on the run, worked out
// once per process for all 1000 numbers: a history line judges every number on every draw of a
// backtest.
struct NumberFacts {
  bool group_three = false, group_six = false;
  int group = 0;
  int pairs[3] = {};
  int sum = 0, span = 0, remainder = 0, distance = 0, big = 0, odd = 0;
  int big_small = 0, odd_even = 0, prime = 0, road = 0, up_down_flat = 0;
};

const NumberFacts& FactsOf(int direct) {
  static const std::vector<NumberFacts> facts = [] {
    std::vector<NumberFacts> all(1000);
    for (int i = 0; i < 1000; ++i) {
      const char text[3] = {static_cast<char>('0' + i / 100), static_cast<char>('0' + i / 10 % 10),
                            static_cast<char>('0' + i % 10)};
      const std::string_view number(text, 3);
      NumberFacts& f = all[static_cast<std::size_t>(i)];
      int n[3] = {i / 100, i / 10 % 10, i % 10};
      std::sort(n, n + 3);
      f.group = n[0] * 100 + n[1] * 10 + n[2];
      f.pairs[0] = n[0] * 10 + n[1];
      f.pairs[1] = n[0] * 10 + n[2];
      f.pairs[2] = n[1] * 10 + n[2];
      f.group_three = IsGroupThree(number);
      f.group_six = IsGroupSix(number);
      f.sum = DigitSum(number);
      f.span = SpanValue(number);
      f.remainder = RemainderValue(number);
      f.distance = CodeDistance(number);
      f.big = BigCount(number);
      f.odd = OddCount(number);
      f.big_small = PatternCode(PatternKind::kBigSmall, number);
      f.odd_even = PatternCode(PatternKind::kOddEven, number);
      f.prime = PatternCode(PatternKind::kPrime, number);
      f.road = PatternCode(PatternKind::kRoad, number);
      f.up_down_flat = PatternCode(PatternKind::kUpDownFlat, number);
    }
    return all;
  }();
  return facts[static_cast<std::size_t>(direct)];
}

class History final : public LineEvaluator {
 public:
  // `count` < 0: every draw of the history window.
  History(std::vector<Criterion> criteria, long long count)
      : criteria_(std::move(criteria)), count_(count) {}

  bool Test(std::string_view number, const RunContext& context) const override {
    // Only a three-digit number can resemble a draw.
    if (criteria_.empty() || !IsNumber(number)) return false;
    const HistoryDigest& digest =
        context.HistoryOf(count_ < 0 ? context.history_limit() : static_cast<std::size_t>(count_));
    const int direct = (number[0] - '0') * 100 + (number[1] - '0') * 10 + (number[2] - '0');
    const NumberFacts& facts = FactsOf(direct);
    for (Criterion criterion : criteria_)
      if (Matches(criterion, number, context, digest, direct, facts)) return true;
    return false;
  }

 private:
  static bool Matches(Criterion criterion, std::string_view number, const RunContext& context,
                      const HistoryDigest& digest, int direct, const NumberFacts& f) {
    switch (criterion) {
      case Criterion::kDirect:
        return digest.results[direct];
      case Criterion::kSortedPair:
        return digest.sorted_pairs[0][f.pairs[0]] || digest.sorted_pairs[1][f.pairs[1]] ||
               digest.sorted_pairs[2][f.pairs[2]];
      case Criterion::kGroupThree:
        return f.group_three && digest.group_forms[f.group];
      case Criterion::kAnyPair:
        return digest.any_pairs[f.pairs[0]] || digest.any_pairs[f.pairs[1]] ||
               digest.any_pairs[f.pairs[2]];
      case Criterion::kGroupSix:
        return f.group_six && digest.group_forms[f.group];
      case Criterion::kSum:
        return digest.sums[f.sum];
      case Criterion::kTail:
        return digest.tails[f.sum % 10];
      case Criterion::kSpan:
        return digest.spans[f.span];
      case Criterion::kRemainder:
        return digest.remainders[f.remainder];
      case Criterion::kDistance:
        return digest.distances[f.distance];
      case Criterion::kBigSmallRatio:
        return digest.big_counts[f.big];
      case Criterion::kOddEvenRatio:
        return digest.odd_counts[f.odd];
      case Criterion::kBigSmallPattern:
        return digest.big_small_patterns[f.big_small];
      case Criterion::kOddEvenPattern:
        return digest.odd_even_patterns[f.odd_even];
      case Criterion::kPrimePattern:
        return digest.prime_patterns[f.prime];
      case Criterion::kRoadPattern:
        return digest.road_patterns[f.road];
      case Criterion::kUpDownFlat:
        return digest.up_down_flat_patterns[f.up_down_flat];
      // The number's characteristic string against the issue, once per criterion, compared with
      // the draws' stored strings.
      case Criterion::kCWH:
        return Stored(digest.stored[0], context.CWHCharacter(number));
      case Criterion::kRSM:
        return Stored(digest.stored[1], context.RSMCharacter(number));
      case Criterion::kNAP:
        return Stored(digest.stored[2], context.NAPCharacter(number));
      case Criterion::kAEL:
        return Stored(digest.stored[3], context.AELCharacter(number));
    }
    return false;
  }

  static bool Stored(const std::vector<std::string>& values, const std::string& value) {
    return std::binary_search(values.begin(), values.end(), value);
  }

  std::vector<Criterion> criteria_;
  long long count_;
};

}  // namespace

EvaluatorPtr CompileHistoryLine(std::string_view line) {
  // After the 4-byte head: criteria, ":", count. A line without ":" has no count and fails.
  std::string_view rest = SkipGbk(line, 4);
  std::size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return NeverHolds();
  std::vector<Criterion> criteria;
  for (std::string_view name : SplitList(rest.substr(0, colon))) {
    Criterion criterion;
    if (CriterionOf(name, criterion)) criteria.push_back(criterion);  // unknown names never match
  }
  std::string_view count_text = rest.substr(colon + 1);
  count_text = count_text.substr(0, count_text.find(':'));
  // A count that is not a number means every draw of the window; a negative count walks none.
  int count;
  long long rows = -1;
  if (ParseSignedDecimal(count_text, count)) rows = count < 0 ? 0 : count;
  return std::make_shared<History>(std::move(criteria), rows);
}

}  // namespace kelto::condition
