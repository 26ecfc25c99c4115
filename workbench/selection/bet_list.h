#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The bet list: the ordered three-digit texts the grid shows, what they cost, and how the grid's
// number column labels them. The selection model makes and converts it; scheme files, printing and
// the prize query read it.
namespace kelto {

// How the grid's number column labels rows: " 1" after generation, conversion and filtering, "1"
// after a merge or a restore.
enum class RowNumbering { kSpaced, kBare };

inline constexpr std::size_t kBetPrice = 2;  // each bet costs 2

class BetList {
 public:
  BetList() = default;
  explicit BetList(std::vector<std::string> bets, RowNumbering numbering = RowNumbering::kSpaced)
      : bets_(std::move(bets)), numbering_(numbering) {}

  const std::vector<std::string>& bets() const { return bets_; }
  bool empty() const { return bets_.empty(); }
  std::size_t count() const { return bets_.size(); }          // "投注数量"
  std::size_t amount() const { return kBetPrice * count(); }  // "投注金额"
  RowNumbering numbering() const { return numbering_; }
  // The number column's text for `row` (from 1).
  std::string RowLabel(std::size_t row) const;

  void Replace(std::vector<std::string> bets, RowNumbering numbering = RowNumbering::kSpaced);
  // Adds `more` after the last bet. The added rows are labelled bare ("6", "7", ...); the rows
  // already there keep their labels.
  void Append(const std::vector<std::string>& more);
  void Clear() {
    bets_.clear();
    bare_after_ = kNoRow;
  }
  // Reverses the bets; the labels stay with the rows.
  void Reverse();

  bool operator==(const BetList&) const = default;

 private:
  static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

  std::vector<std::string> bets_;
  RowNumbering numbering_ = RowNumbering::kSpaced;
  // In a spaced list, the rows after this one came from an append and are labelled bare. kNoRow
  // when every row takes `numbering_`; a list labelled bare throughout says kBare instead, so two
  // lists with the same labels compare equal.
  std::size_t bare_after_ = kNoRow;
};

}  // namespace kelto
