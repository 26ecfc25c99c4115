#include "validation/core/family_items.h"

#include <charconv>
#include <unordered_map>

#include "common/text.h"
#include "engine/characteristics.h"
#include "engine/condition_parse.h"
#include "engine/indicators.h"
#include "engine/run_context.h"
#include "engine/statistic_expansion.h"
#include "workbench/filterrun/compiled_panel.h"
#include "workbench/selection/row_registry.h"

namespace kelto::validation {
namespace {

// The rise/flat/fall family is read under both spellings: the editors and the filter run write
// "升降平特征", older setups "升平降特征".
constexpr std::string_view kTraitNames[] = {"冷温热特征", "复隔中特征", "升平降特征", "邻孤传特征",
                                            "上下平特征", "大中小特征", "升降平特征"};

template <std::size_t N>
int IndexOf(const std::string_view (&names)[N], std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

bool ParseInt(std::string_view text, int& value) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// The range or kill row an item names, when it is one of that kind.
const FilterRowSpec* RowNamed(std::string_view name, RowKind kind) {
  const int index = FindFilterRow(name);
  if (index < 0 || FilterRow(index).kind != kind) return nullptr;
  return &FilterRow(index);
}

// The draw's characteristic of a trait family: the stored strings for the four the database keeps
// (worked out from the history when a draw has none stored), the patterns of the result for the
// other two.
std::string TraitValue(int which, const DrawRecord& draw, const RunContext& context) {
  auto stored = [](const std::string& value, std::string computed) {
    return value.empty() ? computed : value;
  };
  switch (which) {
    case 0:
      return stored(draw.cwh, context.CWHCharacter(draw.result));
    case 1:
      return stored(draw.rsm, context.RSMCharacter(draw.result));
    case 2:
    case 6:
      return stored(draw.ael, context.AELCharacter(draw.result));
    case 3:
      return stored(draw.nap, context.NAPCharacter(draw.result));
    case 4:
      return UpDownFlatPattern(draw.result);
    default:
      return BigMidSmallPattern(draw.result);
  }
}

bool InList(std::string_view value, std::string_view list) {
  if (value.empty()) return false;
  while (true) {
    const std::size_t comma = list.find(',');
    if (list.substr(0, comma) == value) return true;
    if (comma == std::string_view::npos) return false;
    list.remove_prefix(comma + 1);
  }
}

// The conditions of a relation line's premise on the previous draw ("F|..."), joined, as the engine
// reads the premise: after the first two characters, up to "T|", cut at ",". Empty for a line
// without "T|" (it never holds) or without such conditions.
std::string PreviousDrawPremise(std::string_view line) {
  const std::size_t t = line.find("T|");
  if (t == std::string_view::npos) return {};
  const std::string_view premise =
      line.substr(0, t).substr(text::Utf8OffsetOfGbk(line.substr(0, t), 2));
  std::string key;
  for (std::string_view condition : condition::SplitList(premise)) {
    if (condition.empty() || condition.front() != 'F') continue;
    if (!key.empty()) key += ',';
    key += condition;
  }
  return key;
}

}  // namespace

FamilyItems::FamilyItems(const ValidationFamily& family, const std::vector<std::string>& items)
    : family_(family), gbk_label_(text::Utf8ToGbk(family.label)), raw_(items) {
  Prepare(items);
}

void FamilyItems::ExpandStatistics(std::span<const DrawRecord> history, ExpansionBudget& budget) {
  if (!family_.super) return;
  bool statistical = false;
  for (const std::string& item : raw_) statistical = statistical || item.find('%') != item.npos;
  if (statistical) Prepare(ExpandStatisticLines(raw_, history, &budget));
}

void FamilyItems::Prepare(const std::vector<std::string>& items) {
  items_.clear();
  groups_.clear();
  group_of_item_.clear();
  std::unordered_map<std::string, int> group_of_premise;
  items_.reserve(items.size());
  for (const std::string& text : items) {
    if (text.empty() || text[0] == 'E') continue;
    Item item;
    int group = -1;
    item.text = text;
    item.gbk = text::Utf8ToGbk(text);
    const std::string_view view = text;
    const std::size_t colon = view.find(':');
    const std::string_view name = view.substr(0, colon);
    const std::string_view rest =
        colon == std::string_view::npos ? std::string_view() : view.substr(colon + 1);
    switch (family_.kind) {
      case FamilyKind::kGeneral: {
        const std::size_t dash = rest.find('-');
        if (dash != std::string_view::npos && ParseInt(rest.substr(0, dash), item.low) &&
            ParseInt(rest.substr(dash + 1), item.high))
          item.row = RowNamed(name, RowKind::kRange);
        break;
      }
      case FamilyKind::kKill:
        item.row = RowNamed(name, RowKind::kDigits);
        for (char c : rest)
          if (c >= '0' && c <= '9') item.digits.set(c - '0');
        break;
      case FamilyKind::kTrait:
        // Two kind characters, then the family name of five characters.
        item.which = IndexOf(kTraitNames, text::GbkMid(view, 2, 10));
        item.invert = view[0] == 'D';
        item.list = rest;
        break;
      case FamilyKind::kRelation:
        // Statistical items are already expanded; what is left are plain relation lines.
        item.line = CompiledLine::Compile(view, LineTest::kRelation);
        if (std::string premise = PreviousDrawPremise(view); !premise.empty()) {
          auto [it, added] = group_of_premise.emplace(premise, static_cast<int>(groups_.size()));
          // A line of these conditions alone: it holds for every number exactly when they fail.
          if (added)
            groups_.push_back(CompiledLine::Compile("I|" + premise + "T|K:", LineTest::kRelation));
          group = it->second;
        }
        break;
      default:
        item.line = CompiledLine::Compile(view, family_.test);
        break;
    }
    items_.push_back(std::move(item));
    group_of_item_.push_back(group);
  }
}

void FamilyItems::BeginDraw(const RunContext& context) {
  group_off_.resize(groups_.size());
  for (std::size_t g = 0; g < groups_.size(); ++g)
    group_off_[g] = groups_[g].HoldsForEveryNumber(context);
}

void FamilyItems::Judge(std::size_t i, const DrawRecord& draw, const RunContext& context,
                        ItemVerdict& out) const {
  // Most relation items of a draw are settled by their group, without touching the item itself.
  if (const int group = group_of_item_[i]; group >= 0 && group_off_[group]) {
    out.shows_result = true;
    out.verdict = Verdict::kRight;
    return;
  }
  const Item& item = items_[i];
  const std::string& result = draw.result;
  out.shows_result = false;
  auto verdict = [](bool right) { return right ? Verdict::kRight : Verdict::kWrong; };
  switch (family_.kind) {
    case FamilyKind::kGeneral:
      if (!item.row || !IsNumber(result)) break;
      out.value = std::to_string(item.row->value(result));
      out.verdict = verdict(!RangeRowFails(*item.row, item.low, item.high, result));
      return;
    case FamilyKind::kKill:
      // A kill item is right when the draw's value is none of its digits.
      if (!item.row || !IsNumber(result)) break;
      out.value = std::to_string(item.row->value(result));
      out.verdict = verdict(!KillRowFails(*item.row, item.digits, result));
      return;
    case FamilyKind::kTrait:
      if (item.which < 0) break;
      out.value = TraitValue(item.which, draw, context);
      // A "D" item deletes the listed characteristics, so it is right when the draw's is not one.
      out.verdict = verdict(InList(out.value, item.list) != item.invert);
      return;
    case FamilyKind::kHistory:
    case FamilyKind::kCross: {
      const bool right = item.line.Holds(result, context);
      out.value = right ? "符合" : "不符合";
      out.verdict = verdict(right);
      return;
    }
    default:
      out.shows_result = true;
      out.verdict = verdict(item.line.Holds(result, context));
      return;
  }
  out.verdict = Verdict::kNone;
  out.value.clear();
}

}  // namespace kelto::validation
