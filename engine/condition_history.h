#pragma once

#include <array>
#include <bitset>
#include <span>

#include "workbench/database/draw_history.h"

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
};

HistoryDigest DigestOf(std::span<const DrawRecord> draws);

}  // namespace kelto
