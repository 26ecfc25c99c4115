#pragma once

#include <array>
#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "database/draw_history.h"

// What the history lines ask of the first N draws, gathered once per run and N: instead of walking
// N draws per criterion and bet, a bet looks its values up here. Only draws with a three-digit
// result are gathered: a draw without one equals no number in any criterion.
namespace kelto {

struct HistoryDigest {
  std::bitset<1000> results;                     // the results themselves
  std::bitset<1000> group_forms;                 // the results' digits sorted ascending
  std::array<std::bitset<100>, 3> sorted_pairs;  // first-second, first-third, second-third of the
                                                 // group form
  std::bitset<100> any_pairs;                    // all three sorted pairs
  std::bitset<28> sums;
  std::bitset<10> tails;
  std::bitset<10> spans;
  std::bitset<3> remainders;
  std::bitset<17> distances;
  std::bitset<4> big_counts;  // 大小比 and 奇偶比 follow from the counts
  std::bitset<4> odd_counts;
  std::bitset<8> big_small_patterns;  // pattern codes (PatternCode)
  std::bitset<8> odd_even_patterns;
  std::bitset<8> prime_patterns;
  std::bitset<27> road_patterns;
  std::bitset<27> up_down_flat_patterns;
  // The distinct stored characteristic strings, sorted: CWH, RSM, NAP, AEL. Gathered from every
  // draw that has them.
  std::array<std::vector<std::string>, 4> stored;
};

// The per-position patterns a history line compares, as small codes: two numbers have the same
// code exactly when their pattern texts (BigSmallPattern, OddEvenPattern, PrimeCompositePattern,
// Road012Pattern, UpDownFlatPattern) are equal.
enum class PatternKind { kBigSmall, kOddEven, kPrime, kRoad, kUpDownFlat };
int PatternCode(PatternKind kind, std::string_view number);

HistoryDigest DigestOf(std::span<const DrawRecord> draws);

// A digest whose draws change one at a time: every fact is counted, so a draw can leave the window
// as cheaply as it came in. The validation walks its draws newest first, and each draw's history
// is the one before minus its newest draw plus one older draw: it moves the tally instead of
// digesting thousands of draws again.
class HistoryTally {
 public:
  void Add(const DrawRecord& draw);
  // `draw` must have been added before.
  void Remove(const DrawRecord& draw);
  const HistoryDigest& digest() const { return digest_; }

 private:
  void Count(const DrawRecord& draw, int step);

  HistoryDigest digest_;
  // One counter per bit of the digest, in the digest's field order.
  std::vector<int> counts_;
  std::array<std::vector<std::pair<std::string, int>>, 4> stored_counts_;
};

}  // namespace kelto
