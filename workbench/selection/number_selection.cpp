/*
 * Holds the main window's selection-side state and turns its clicks into changes of it. Every
 * command that replaces the bet list (generation, conversions, merge, clear, scheme bets, filter
 * result) first records the old list in history_, which Restore and Redo walk; Reverse and the
 * BetList overload of SetBets do not. Each command updates the bet-type fields and button flags
 * together, and the list TakePreFilterCopy keeps also decides whether Restore speaks.
 */
#include "workbench/selection/number_selection.h"

#include <algorithm>
#include <chrono>

#include "engine/indicators.h"
#include "workbench/selection/bet_forms.h"
#include "workbench/selection/digit_pick.h"

namespace kelto {

NumberSelection::NumberSelection() : bet_type_(kDirectBet) {}

// --- issue ---

void NumberSelection::SetIssueList(std::vector<std::string> issues) {
  issues_ = std::move(issues);
  // An empty list leaves the issue empty, which Generate then refuses.
  SelectFirstIssue();
}

bool NumberSelection::SelectIssue(std::string_view issue) {
  if (std::find(issues_.begin(), issues_.end(), issue) == issues_.end()) return false;
  issue_ = std::string(issue);
  return true;
}

void NumberSelection::SelectFirstIssue() { issue_ = issues_.empty() ? std::string() : issues_[0]; }

// --- selections ---

void NumberSelection::SetSelection(Position p, std::string_view text) {
  selections_[Index(p)] = std::string(text);
}

void NumberSelection::ToggleDigit(Position p, char digit) {
  // kelto:: reaches the free function; unqualified, the name would find this member.
  selections_[Index(p)] = kelto::ToggleDigit(selections_[Index(p)], digit);
}

void NumberSelection::QuickSelect(Position p, int index) {
  // The list clears the position first; only "反选" looks at what was chosen before.
  if (!fixed_seed_) ReseedFromClock();
  const std::string previous = selections_[Index(p)];
  selections_[Index(p)] = ApplyQuickSelect(index, previous, random_);
  // Stored as given, even an index ApplyQuickSelect does not know.
  quick_items_[Index(p)] = index;
}

void NumberSelection::SelectOrClearAll() {
  const bool select = select_all_next_selects_;
  for (std::string& s : selections_) s = select ? std::string(kAllDigits) : std::string();
  // The picture shows the next action: after selecting all it is the clear-all picture.
  select_all_picture_ = std::string(select ? kClearAllPicture : kSelectAllPicture);
  select_all_next_selects_ = !select;
}

void NumberSelection::InvertAll() {
  for (std::string& s : selections_) {
    // Toggling all ten digits inverts: "0369" becomes "124578".
    for (char d : kAllDigits) s = kelto::ToggleDigit(s, d);
  }
  auto all = [&](std::string_view v) {
    return std::all_of(selections_.begin(), selections_.end(),
                       [&](const std::string& s) { return s == v; });
  };
  // Only the picture follows; the button's next action stays what it was.
  if (all(kAllDigits)) select_all_picture_ = std::string(kClearAllPicture);
  // With mixed selections the picture stays as it was.
  if (all("")) select_all_picture_ = std::string(kSelectAllPicture);
}

void NumberSelection::ResetSelections() {
  for (std::string& s : selections_) s.clear();
  quick_items_ = {0, 0, 0};
}

void NumberSelection::ReseedFromClock() {
  // The clock count is narrowed to unsigned for the seed.
  random_.seed(
      static_cast<unsigned>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

// --- bet type ---

void NumberSelection::ChooseDirect() {
  direct_radio_ = true;
  bet_type_ = std::string(kDirectBet);
}

void NumberSelection::ChooseGroup() {
  direct_radio_ = false;
  group_type_index_ = 0;
  bet_type_ = std::string(kGroupTypeItems[0]);
}

void NumberSelection::ChooseGroupType(int index) {
  if (index < 0 || index >= static_cast<int>(kGroupTypeItems.size())) return;
  direct_radio_ = false;
  group_type_index_ = index;
  bet_type_ = std::string(kGroupTypeItems[index]);
}

void NumberSelection::SetDirectRadio(bool direct) {
  direct_radio_ = direct;
  if (direct) {
    bet_type_ = std::string(kDirectBet);
  } else if (group_type_index_ >= 0 && group_type_index_ < 3) {
    // 3 is the size of kGroupTypeItems; with index -1 the bet-type text stays unchanged.
    bet_type_ = std::string(kGroupTypeItems[group_type_index_]);
  }
}

void NumberSelection::SetGroupTypeIndex(int index) {
  // -1 is accepted as a list with no item chosen; it leaves the bet-type text alone.
  if (index < -1 || index >= static_cast<int>(kGroupTypeItems.size())) return;
  group_type_index_ = index;
  if (!direct_radio_ && index >= 0) bet_type_ = std::string(kGroupTypeItems[index]);
}

// --- bet list ---

bool NumberSelection::Generate(Prompter& prompter) {
  static constexpr const char* kMissing[] = {"请选择百位数！", "请选择十位数！", "请选择个位数！"};
  if (issue_.empty()) {
    prompter.Tell("请选择期号！");
    return false;
  }
  // Positions are checked hundreds, tens, units, and only the first empty one is named.
  for (std::size_t i = 0; i < 3; ++i) {
    if (selections_[i].empty()) {
      prompter.Tell(kMissing[i]);
      return false;
    }
  }
  for (const std::string& s : selections_) {
    // A text IsDigitText rejects stops generation with no prompt.
    if (!IsDigitText(s)) return false;
  }
  history_.Record(bets_);
  bets_.Replace(GenerateBets(selections_[0], selections_[1], selections_[2], bet_type_));
  // A direct list can be split into group six or group three; a group list can only go back to
  // direct.
  const bool direct = bet_type_ == kDirectBet;
  buttons_.to_group_six = direct;
  buttons_.to_group_three = direct;
  buttons_.toggle = true;
  buttons_.toggle_caption = std::string(direct ? kToGroupCaption : kToDirectCaption);
  buttons_.filter = true;
  return true;
}

void NumberSelection::ReplaceWithGroupList(std::vector<std::string> forms,
                                           std::string_view bet_type, int item) {
  history_.Record(bets_);
  bets_.Replace(std::move(forms));
  buttons_.to_group_six = false;
  buttons_.to_group_three = false;
  buttons_.toggle = true;
  buttons_.toggle_caption = std::string(kToDirectCaption);
  buttons_.filter = true;
  direct_radio_ = false;
  // The item index matches kGroupTypeItems: 0 "组合投注", 1 "组3单投", 2 "组6单投".
  group_type_index_ = item;
  bet_type_ = std::string(bet_type);
}

void NumberSelection::ConvertToGroupSix(Prompter& prompter) {
  std::vector<std::string> forms = GroupSixForms(bets_.bets());
  if (forms.empty()) {
    prompter.Tell("投注结果中没有组六码！");
    return;
  }
  ReplaceWithGroupList(std::move(forms), kGroupSixBet, 2);
}

void NumberSelection::ConvertToGroupThree(Prompter& prompter) {
  std::vector<std::string> forms = GroupThreeForms(bets_.bets());
  if (forms.empty()) {
    prompter.Tell("投注结果中没有组三码！");
    return;
  }
  ReplaceWithGroupList(std::move(forms), kGroupThreeBet, 1);
}

void NumberSelection::ConvertToggle() {
  if (buttons_.toggle_caption == kToGroupCaption) {
    std::vector<std::string> forms = GroupForms(bets_.bets());
    if (!forms.empty()) ReplaceWithGroupList(std::move(forms), kGroupBet, 0);
    return;
  }
  std::vector<std::string> direct = DirectArrangements(bets_.bets());
  // An empty result leaves list and history untouched.
  if (direct.empty()) return;
  history_.Record(bets_);
  bets_.Replace(std::move(direct));
  buttons_.to_group_six = true;
  buttons_.to_group_three = true;
  buttons_.toggle = true;
  buttons_.toggle_caption = std::string(kToGroupCaption);
  buttons_.filter = true;
  direct_radio_ = true;
  group_type_index_ = 0;
  bet_type_ = std::string(kDirectBet);
}

void NumberSelection::Merge() {
  history_.Record(bets_);
  // Buttons and bet type are kept; only the list and its numbering change.
  bets_.Replace(MergeBets(bets_.bets()), RowNumbering::kBare);
}

// Not recorded, so Restore does not undo a reversal.
void NumberSelection::Reverse() { bets_.Reverse(); }

void NumberSelection::Clear() {
  history_.Record(bets_);
  bets_.Clear();
}

void NumberSelection::Restore(Prompter& prompter) {
  if (std::optional<BetList> previous = history_.Undo(bets_)) {
    // Undo keeps the current list for Redo before this replaces it.
    bets_.Replace(previous->bets(), RowNumbering::kBare);
    return;
  }
  // Nothing to step back to: silent before any run, as "过滤恢复" always was; after a run the user
  // is told.
  if (pre_filter_) prompter.Tell("没有数可恢复", kSystemTitle);
}

bool NumberSelection::Redo() {
  std::optional<BetList> next = history_.Redo(bets_);
  if (!next) return false;
  // Assigned whole rather than through Replace, and nothing is recorded.
  bets_ = std::move(*next);
  return true;
}

void NumberSelection::SetBets(std::vector<std::string> bets, RowNumbering numbering) {
  history_.Record(bets_);
  bets_.Replace(std::move(bets), numbering);
}

const std::vector<std::string>& NumberSelection::TakePreFilterCopy() {
  // Once set, pre_filter_ stays set, and from then on Restore reports an empty history.
  pre_filter_ = bets_.bets();
  return *pre_filter_;
}

void NumberSelection::SetFilterResult(std::vector<std::string> survivors) {
  history_.Record(bets_);
  bets_.Replace(std::move(survivors));
  // Only the filter button is touched; the conversion buttons keep their state.
  buttons_.filter = true;
}

}  // namespace kelto
