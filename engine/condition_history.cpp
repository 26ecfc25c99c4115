#include "engine/condition_history.h"

#include <algorithm>

#include "engine/indicators.h"

namespace kelto {

int PatternCode(PatternKind kind, std::string_view number) {
  const int average = AverageText(number)[0] - '0';
  int code = 0;
  for (int i = 0; i < 3; ++i) {
    const int d = number[i] - '0';
    switch (kind) {
      case PatternKind::kBigSmall:
        code = code * 2 + (d >= 5);
        break;
      case PatternKind::kOddEven:
        code = code * 2 + d % 2;
        break;
      case PatternKind::kPrime:
        code = code * 2 + (d == 1 || d == 2 || d == 3 || d == 5 || d == 7);
        break;
      case PatternKind::kRoad:
        code = code * 3 + d % 3;
        break;
      case PatternKind::kUpDownFlat:
        code = code * 3 + (d == average ? 0 : d < average ? 1 : 2);
        break;
    }
  }
  return code;
}

HistoryDigest DigestOf(std::span<const DrawRecord> draws) {
  HistoryDigest digest;
  for (const DrawRecord& draw : draws) {
    const std::string* stored[4] = {&draw.cwh, &draw.rsm, &draw.nap, &draw.ael};
    // Few distinct strings (27 at most in a sound table): a linear look keeps copies rare.
    for (int i = 0; i < 4; ++i) {
      std::vector<std::string>& values = digest.stored[i];
      if (!stored[i]->empty() &&
          std::find(values.begin(), values.end(), *stored[i]) == values.end())
        values.push_back(*stored[i]);
    }
    const std::string& r = draw.result;
    if (!IsNumber(r)) continue;
    int d[3] = {r[0] - '0', r[1] - '0', r[2] - '0'};
    digest.results.set(d[0] * 100 + d[1] * 10 + d[2]);
    std::sort(d, d + 3);
    digest.group_forms.set(d[0] * 100 + d[1] * 10 + d[2]);
    const int pairs[3] = {d[0] * 10 + d[1], d[0] * 10 + d[2], d[1] * 10 + d[2]};
    for (int i = 0; i < 3; ++i) {
      digest.sorted_pairs[i].set(pairs[i]);
      digest.any_pairs.set(pairs[i]);
    }
    digest.sums.set(DigitSum(r));
    digest.tails.set(DigitSum(r) % 10);
    digest.spans.set(SpanValue(r));
    digest.remainders.set(RemainderValue(r));
    digest.distances.set(CodeDistance(r));
    digest.big_counts.set(BigCount(r));
    digest.odd_counts.set(OddCount(r));
    digest.big_small_patterns.set(PatternCode(PatternKind::kBigSmall, r));
    digest.odd_even_patterns.set(PatternCode(PatternKind::kOddEven, r));
    digest.prime_patterns.set(PatternCode(PatternKind::kPrime, r));
    digest.road_patterns.set(PatternCode(PatternKind::kRoad, r));
    digest.up_down_flat_patterns.set(PatternCode(PatternKind::kUpDownFlat, r));
  }
  for (std::vector<std::string>& values : digest.stored) std::sort(values.begin(), values.end());
  return digest;
}

}  // namespace kelto
