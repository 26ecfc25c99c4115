#pragma once

#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/draw_history.h"
#include "engine/condition_line.h"
#include "validation/core/validation_family.h"

// One settings line of a known family, prepared once per run: its items in order (band items
// starting with "E" left out), each parsed for its judge, each with its GBK text for the report.
namespace kelto {
class ExpansionBudget;
class RunContext;
struct FilterRowSpec;
}  // namespace kelto

namespace kelto::validation {

enum class Verdict : unsigned char {
  kNone,   // an item name the family does not know: shown without value and verdict, never wrong
  kRight,  // 对
  kWrong,  // 错
};

struct ItemVerdict {
  Verdict verdict = Verdict::kNone;
  // The report's result column shows the draw's result (condition and relation items: thousands a
  // draw, so the result is not copied into each of them) or `value` (UTF-8).
  bool shows_result = false;
  std::string value;
};

// What the result column shows for `v` on `draw`.
inline std::string_view ShownValue(const ItemVerdict& v, const DrawRecord& draw) {
  return v.shows_result ? std::string_view(draw.result) : std::string_view(v.value);
}

class FamilyItems {
 public:
  // `items` as LineItems gives them.
  FamilyItems(const ValidationFamily& family, const std::vector<std::string>& items);

  // 超级过滤 only: replaces its statistical items by their relation lines, mined from `history`
  // (the draws before the newest validated draw), within the run's `budget`. Once per run.
  void ExpandStatistics(std::span<const DrawRecord> history, ExpansionBudget& budget);

  const ValidationFamily& family() const { return family_; }
  const std::string& gbk_label() const { return gbk_label_; }
  std::size_t size() const { return items_.size(); }
  const std::string& gbk_item(std::size_t i) const { return items_[i].gbk; }
  const std::string& item(std::size_t i) const { return items_[i].text; }

  // Relation items only: works out, once per draw, which premises on the previous draw fail. Lines
  // sharing those conditions are many (a statistical item expands to one line per value it picks)
  // and, on most draws, do not apply: they are right without being looked at one by one.
  void BeginDraw(const RunContext& context);

  // The verdict on item `i` for `draw`, whose history is `context` (the context's issue is the
  // draw's).
  void Judge(std::size_t i, const DrawRecord& draw, const RunContext& context,
             ItemVerdict& out) const;

 private:
  struct Item {
    std::string text;
    std::string gbk;
    CompiledLine line;                   // condition, history, cross and relation items
    const FilterRowSpec* row = nullptr;  // general and kill items: the range or kill row named
    int which = -1;                      // trait items: the family name's index, -1 when unknown
    int low = 0, high = 0;               // general items
    std::bitset<10> digits;              // kill items
    bool invert = false;                 // trait items: a "D" item
    std::string list;                    // trait items: the values after ":"
  };
  void Prepare(const std::vector<std::string>& items);

  ValidationFamily family_;
  std::string gbk_label_;
  std::vector<Item> items_;
  std::vector<std::string> raw_;  // the items as the file gives them, for the expansion
  // Relation items: one line per distinct set of conditions on the previous draw, holding just
  // those conditions, and whether they fail for the current draw.
  std::vector<CompiledLine> groups_;
  std::vector<unsigned char> group_off_;
  std::vector<int> group_of_item_;  // -1: the item is in no group
};

}  // namespace kelto::validation
