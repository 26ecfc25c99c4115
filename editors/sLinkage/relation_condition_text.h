#pragma once

#include <string>
#include <string_view>
#include <vector>

// The relation editor's condition rows and the items its boxes offer, e.g.
//   I|F|和值=10,C|跨度=5T|D:百位=3,奇偶比=1:2
// "I|", the reference pieces ("F|" previous draw or "C|" this number, item "=" value) joined by
// ',', "T|K:" (keep) or "T|D:" (remove), the filter pieces (item "=" value) joined by ','.
namespace kelto::editors {

inline constexpr int kRelationRows = 5;

struct RelationPiece {
  bool previous = false;  // reference pieces only: 前期 (the previous draw) rather than 本期
  std::string item;
  std::string value;

  bool operator==(const RelationPiece&) const = default;
};

std::string RelationCondition(const std::vector<RelationPiece>& references, bool keep,
                              const std::vector<RelationPiece>& filters);

struct RelationRow {
  std::vector<RelationPiece> references;  // at most five; later pieces are dropped
  bool keep = true;
  std::vector<RelationPiece> filters;  // at most five
};

// A row read back into the dialog's rows: reference text before the first "T|", filter text after
// it.
RelationRow ParseRelationRow(std::string_view row);

// The items of every item box, in the order the box lists them.
const std::vector<std::string>& RelationItems();

// The values the value box offers for `item` (the engine's value list of that field); empty for a
// text that is not an item.
std::vector<std::string> RelationValues(std::string_view item);

// Why a typed piece cannot be used: its item is not one the boxes list, or its value is not one
// of that item's values. The engine lets a condition on an unknown field hold for every number, so
// such a piece would be saved and silently keep or remove everything. Empty when the piece is fine.
std::string RelationPieceError(const RelationPiece& piece);

}  // namespace kelto::editors
