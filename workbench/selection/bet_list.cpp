/*
 * Maintains the row-label boundary through replace and append.
 */
#include "workbench/selection/bet_list.h"

#include <algorithm>

namespace kelto {

std::string BetList::RowLabel(std::size_t row) const {
  const bool spaced = numbering_ == RowNumbering::kSpaced && row <= bare_after_;
  return (spaced ? " " : "") + std::to_string(row);
}

void BetList::Replace(std::vector<std::string> bets, RowNumbering numbering) {
  bets_ = std::move(bets);
  numbering_ = numbering;
  bare_after_ = kNoRow;
}

void BetList::Append(const std::vector<std::string>& more) {
  if (more.empty()) return;
  if (numbering_ == RowNumbering::kSpaced) {
    // min keeps the first boundary: appending 3 to 5 spaced rows labels " 5" then "6", and a
    // second append leaves the boundary at 5.
    bare_after_ = std::min(bare_after_, bets_.size());
    // An append to an empty spaced list makes every row bare, so the list switches to kBare and
    // compares equal to one built bare.
    if (bare_after_ == 0) {
      numbering_ = RowNumbering::kBare;
      bare_after_ = kNoRow;
    }
  }
  bets_.insert(bets_.end(), more.begin(), more.end());
}

void BetList::Reverse() { std::reverse(bets_.begin(), bets_.end()); }

}  // namespace kelto
