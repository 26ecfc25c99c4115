/*
 * Undo and redo stacks of bet lists, each capped at limit_ entries.
 */
#include "workbench/selection/bet_list_history.h"

namespace kelto {

void BetListHistory::Push(std::deque<BetList>& steps, const BetList& list) {
  steps.push_back(list);
  while (steps.size() > limit_) steps.pop_front();
}

void BetListHistory::Record(const BetList& before) {
  redo_.clear();
  // A new edit clears redo; an empty list before the edit is not recorded.
  if (!before.empty()) Push(undo_, before);
}

std::optional<BetList> BetListHistory::Undo(const BetList& current) {
  if (undo_.empty()) return std::nullopt;
  BetList previous = std::move(undo_.back());
  undo_.pop_back();
  // The current list goes onto redo so that Redo can return it.
  Push(redo_, current);
  return previous;
}

std::optional<BetList> BetListHistory::Redo(const BetList& current) {
  if (redo_.empty()) return std::nullopt;
  BetList next = std::move(redo_.back());
  redo_.pop_back();
  Push(undo_, current);
  return next;
}

}  // namespace kelto
