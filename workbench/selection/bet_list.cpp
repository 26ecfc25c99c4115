#include "workbench/selection/bet_list.h"

#include <algorithm>

namespace kelto {

std::string BetList::RowLabel(std::size_t row) const {
  return (numbering_ == RowNumbering::kSpaced ? " " : "") + std::to_string(row);
}

void BetList::Replace(std::vector<std::string> bets, RowNumbering numbering) {
  bets_ = std::move(bets);
  numbering_ = numbering;
}

void BetList::Reverse() { std::reverse(bets_.begin(), bets_.end()); }

}  // namespace kelto
