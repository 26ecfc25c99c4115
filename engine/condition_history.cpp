#include "engine/condition_history.h"

#include <algorithm>

#include "engine/indicators.h"

namespace kelto {

HistoryDigest DigestOf(std::span<const DrawRecord> draws) {
  HistoryDigest digest;
  for (const DrawRecord& draw : draws) {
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
  }
  return digest;
}

}  // namespace kelto
