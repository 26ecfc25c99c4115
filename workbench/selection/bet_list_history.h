#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "workbench/selection/bet_list.h"

// The undo history of the bet list: the lists that generation, filter runs, conversions, merges,
// clearing and scheme files replaced, newest last, and the lists stepped back from, for stepping
// forward again. Bounded: the oldest step goes when a new one would pass the limit.
namespace kelto {

class BetListHistory {
 public:
  static constexpr std::size_t kDefaultLimit = 20;
  explicit BetListHistory(std::size_t limit = kDefaultLimit) : limit_(limit) {}

  // `before` is about to be replaced by a command. An empty list is nothing to come back to and is
  // not kept. Any step forward is dropped: a new command starts a new branch.
  void Record(const BetList& before);

  // One step back: the list before the newest recorded command, with `current` kept for Redo.
  // nullopt (and nothing changes) when there is no step back.
  std::optional<BetList> Undo(const BetList& current);
  // One step forward again after Undo; nullopt when there is none.
  std::optional<BetList> Redo(const BetList& current);

  std::size_t undo_steps() const { return undo_.size(); }
  std::size_t redo_steps() const { return redo_.size(); }

 private:
  void Push(std::deque<BetList>& steps, const BetList& list);

  std::size_t limit_;
  std::deque<BetList> undo_;
  std::deque<BetList> redo_;
};

}  // namespace kelto
