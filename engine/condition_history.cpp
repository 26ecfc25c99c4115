/*
 * Keeps a running digest of a draw history: which results, sorted forms, pairs, sums, tails,
 * spans, counts and digit patterns have come up, plus the sorted distinct text fields stored with
 * the draws. HistoryTally keeps one counter per feature in a flat array and sets a digest bit only
 * while that counter is positive, so Remove undoes a matching Add and a window can slide over the
 * history without rebuilding. DigestOf builds a digest from scratch by adding each draw in turn.
 * PatternCode turns a three-digit number into a base-2 or base-3 code that indexes the pattern
 * bitsets.
 */
#include "engine/condition_history.h"

#include <algorithm>

#include "engine/indicators.h"

namespace kelto {

// Reads the first three characters as digits, so the number needs at least three; for 385,
// odd/even is 1,0,1 → 5, and road is 0,2,2 → 0·9 + 2·3 + 2 = 8.
int PatternCode(PatternKind kind, std::string_view number) {
  // Only the first character of AverageText is taken as the average digit.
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

namespace {

// Where each bitset of the digest starts among the tally's counters.
constexpr std::size_t kResults = 0;
// Each offset adds the size of the previous range: 1000 results, 1000 group forms, 3 × 100 sorted
// pairs, 100 pairs, 28 sums (0–27), 10 tails, and so on; kCounters is the total.
constexpr std::size_t kGroupForms = kResults + 1000;
constexpr std::size_t kSortedPairs = kGroupForms + 1000;
constexpr std::size_t kAnyPairs = kSortedPairs + 300;
constexpr std::size_t kSums = kAnyPairs + 100;
constexpr std::size_t kTails = kSums + 28;
constexpr std::size_t kSpans = kTails + 10;
constexpr std::size_t kRemainders = kSpans + 10;
constexpr std::size_t kDistances = kRemainders + 3;
constexpr std::size_t kBigCounts = kDistances + 17;
constexpr std::size_t kOddCounts = kBigCounts + 4;
constexpr std::size_t kBigSmall = kOddCounts + 4;
constexpr std::size_t kOddEven = kBigSmall + 8;
constexpr std::size_t kPrime = kOddEven + 8;
constexpr std::size_t kRoad = kPrime + 8;
constexpr std::size_t kUpDownFlat = kRoad + 27;
constexpr std::size_t kCounters = kUpDownFlat + 27;

}  // namespace

HistoryDigest DigestOf(std::span<const DrawRecord> draws) {
  HistoryTally tally;
  for (const DrawRecord& draw : draws) tally.Add(draw);
  return tally.digest();
}

void HistoryTally::Add(const DrawRecord& draw) { Count(draw, 1); }
void HistoryTally::Remove(const DrawRecord& draw) { Count(draw, -1); }

void HistoryTally::Count(const DrawRecord& draw, int step) {
  const std::string* stored[4] = {&draw.cwh, &draw.rsm, &draw.nap, &draw.ael};
  // Few distinct strings (27 at most in a sound table), kept sorted with their counts: the digest's
  // list changes only when a string comes or goes, and is then copied in order.
  for (int i = 0; i < 4; ++i) {
    if (stored[i]->empty()) continue;
    auto& counts = stored_counts_[i];
    auto before = [](const auto& entry, const std::string& s) { return entry.first < s; };
    auto it = std::lower_bound(counts.begin(), counts.end(), *stored[i], before);
    // A string not yet present is inserted at its sorted place, so lower_bound keeps working on
    // the list.
    if (it == counts.end() || it->first != *stored[i]) it = counts.insert(it, {*stored[i], 0});
    it->second += step;
    // The digest's list is rebuilt only when membership changes: a string reaching 1 on Add, or
    // reaching 0 and being erased.
    if (it->second == 0 || (step > 0 && it->second == 1)) {
      if (it->second == 0) counts.erase(it);
      std::vector<std::string>& values = digest_.stored[i];
      values.clear();
      for (const auto& entry : counts) values.push_back(entry.first);
    }
  }
  const std::string& r = draw.result;
  // A non-numeric result still counts its stored strings above, but adds no numeric feature.
  if (!IsNumber(r)) return;
  // Counters are allocated on the first numeric draw; a tally that has seen none never allocates
  // them.
  if (counts_.empty()) counts_.assign(kCounters, 0);
  // Moves the counter of one bit and keeps the bit set exactly while its counter is positive.
  auto bump = [&]<std::size_t N>(std::bitset<N>& bits, std::size_t base, std::size_t bit) {
    // Each bit's counter lives at base + bit, so after any mix of Add and Remove the bitset
    // mirrors count > 0.
    int& count = counts_[base + bit];
    count += step;
    bits.set(bit, count > 0);
  };
  int d[3] = {r[0] - '0', r[1] - '0', r[2] - '0'};
  // Results are indexed by value: 385 sets bit 385; after sorting, 358 is the group form shared by
  // every order of those digits.
  bump(digest_.results, kResults, d[0] * 100 + d[1] * 10 + d[2]);
  std::sort(d, d + 3);
  bump(digest_.group_forms, kGroupForms, d[0] * 100 + d[1] * 10 + d[2]);
  // Pairs of the sorted digits: 3,5,8 gives 35, 38 and 58; sorted_pairs keeps each position apart,
  // while any_pairs merges all three.
  const int pairs[3] = {d[0] * 10 + d[1], d[0] * 10 + d[2], d[1] * 10 + d[2]};
  for (int i = 0; i < 3; ++i) {
    bump(digest_.sorted_pairs[i], kSortedPairs + 100 * i, pairs[i]);
    bump(digest_.any_pairs, kAnyPairs, pairs[i]);
  }
  const int sum = DigitSum(r);
  bump(digest_.sums, kSums, sum);
  // The tail is the sum's units digit: 3 + 8 + 5 = 16 → tail 6.
  bump(digest_.tails, kTails, sum % 10);
  bump(digest_.spans, kSpans, SpanValue(r));
  bump(digest_.remainders, kRemainders, RemainderValue(r));
  bump(digest_.distances, kDistances, CodeDistance(r));
  bump(digest_.big_counts, kBigCounts, BigCount(r));
  bump(digest_.odd_counts, kOddCounts, OddCount(r));
  bump(digest_.big_small_patterns, kBigSmall, PatternCode(PatternKind::kBigSmall, r));
  bump(digest_.odd_even_patterns, kOddEven, PatternCode(PatternKind::kOddEven, r));
  bump(digest_.prime_patterns, kPrime, PatternCode(PatternKind::kPrime, r));
  bump(digest_.road_patterns, kRoad, PatternCode(PatternKind::kRoad, r));
  bump(digest_.up_down_flat_patterns, kUpDownFlat, PatternCode(PatternKind::kUpDownFlat, r));
}

}  // namespace kelto
