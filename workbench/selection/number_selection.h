#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/prompter.h"
#include "workbench/selection/bet_list.h"
#include "workbench/selection/bet_list_history.h"

// The left and right halves of the main window before and after filtering: the three digit
// selections, the issue, the bet type, the bet list with its conversions, and the pre-filter list
// the filter run leaves behind. Everything the window shows (captions, enabled buttons) is state
// here, so the window only draws it and forwards clicks.
namespace kelto {

inline constexpr std::string_view kToGroupCaption = "转成组选";
inline constexpr std::string_view kToDirectCaption = "转成直选";
inline constexpr std::string_view kClearAllPicture = "clearall.bmp";
inline constexpr std::string_view kSelectAllPicture = "selectall.bmp";

enum class Position { kHundreds = 0, kTens = 1, kUnits = 2 };

struct BetButtons {
  bool to_group_six = false;    // "转成组六"
  bool to_group_three = false;  // "转成组三"
  bool toggle = false;          // the "转成组选"/"转成直选" button
  std::string toggle_caption = std::string(kToGroupCaption);
  bool filter = false;  // "过滤"
};

class NumberSelection {
 public:
  NumberSelection();

  // --- issue ---
  // Fills the issue list (newest first) and selects its first item.
  void SetIssueList(std::vector<std::string> issues);
  const std::vector<std::string>& issue_list() const { return issues_; }
  // Selects the issue when the list holds it; false (and nothing changes) otherwise.
  bool SelectIssue(std::string_view issue);
  void SelectFirstIssue();
  const std::string& issue() const { return issue_; }

  // --- selections ---
  const std::string& selection(Position p) const { return selections_[Index(p)]; }
  void SetSelection(Position p, std::string_view text);  // as a settings file gives it, unchecked
  void ToggleDigit(Position p, char digit);
  // Quick-select item `index` of QuickSelectItems(); the list keeps showing it.
  void QuickSelect(Position p, int index);
  int quick_select_item(Position p) const { return quick_items_[Index(p)]; }
  // The select/clear-all button: selects all on its first press, clears all on the next, and so on.
  void SelectOrClearAll();
  void InvertAll();
  // The picture the select/clear-all button shows: kClearAllPicture, kSelectAllPicture, or empty
  // when nothing has changed it yet.
  const std::string& select_all_picture() const { return select_all_picture_; }
  void ResetSelections();  // all empty, quick-select lists back on "选号"
  // "机选" reseeds from the clock on every pick; tests fix the seed instead.
  void SeedRandomForTesting(unsigned seed) {
    random_.seed(seed);
    fixed_seed_ = true;
  }

  // --- bet type ---
  void ChooseDirect();                // the "直选投注" radio
  void ChooseGroup();                 // the group radio: item 0 "组合投注"
  void ChooseGroupType(int index);    // an item of the group-type list
  void SetDirectRadio(bool direct);   // as a settings file sets it ("类型")
  void SetGroupTypeIndex(int index);  // as a settings file sets it ("组选类型")
  // The reset before opening a settings file: the list goes back on "组合投注", while the radio
  // and the bet type text stay as they are.
  void ResetGroupTypeList() { group_type_index_ = 0; }
  bool direct_radio() const { return direct_radio_; }
  int group_type_index() const { return group_type_index_; }
  const std::string& bet_type() const { return bet_type_; }

  // --- bet list ---
  const BetList& bet_list() const { return bets_; }
  const std::vector<std::string>& bets() const { return bets_.bets(); }
  const BetButtons& buttons() const { return buttons_; }

  // "投注": the checks, then the list. True when a list was made (the caller then commits the
  // setup).
  bool Generate(Prompter& prompter);
  void ConvertToGroupSix(Prompter& prompter);
  void ConvertToGroupThree(Prompter& prompter);
  void ConvertToggle();  // what the toggle button's caption says
  void Merge();
  void Reverse();
  void Clear();
  // "过滤恢复" (Ctrl+Z): one step back in the list's history (generation, filter runs, conversions,
  // merges, clearing, scheme files), shown with bare row numbers. With no step back it does
  // nothing before the first filter run and says "没有数可恢复" after it.
  void Restore(Prompter& prompter);
  // Ctrl+Y: one step forward again after Restore; false when there is none.
  bool Redo();
  std::size_t undo_steps() const { return history_.undo_steps(); }
  std::size_t redo_steps() const { return history_.redo_steps(); }
  // A bet list from elsewhere (a scheme file); buttons are left as they are.
  void SetBets(std::vector<std::string> bets, RowNumbering numbering = RowNumbering::kSpaced);
  void SetBets(BetList bets) { bets_ = std::move(bets); }
  // An opened scheme file's bets are ready to filter.
  void EnableFilter() { buttons_.filter = true; }

  // --- the filter run's side ---
  // Copies the list into the pre-filter list and returns it.
  const std::vector<std::string>& TakePreFilterCopy();
  void SetFilterResult(std::vector<std::string> survivors);
  const std::optional<std::vector<std::string>>& pre_filter() const { return pre_filter_; }

 private:
  static std::size_t Index(Position p) { return static_cast<std::size_t>(p); }
  void ReplaceWithGroupList(std::vector<std::string> forms, std::string_view bet_type, int item);
  void ReseedFromClock();

  std::vector<std::string> issues_;
  std::string issue_;
  std::array<std::string, 3> selections_;
  std::array<int, 3> quick_items_{0, 0, 0};
  bool select_all_next_selects_ = true;
  std::string select_all_picture_;
  std::mt19937 random_;
  bool fixed_seed_ = false;

  bool direct_radio_ = true;
  int group_type_index_ = 0;
  std::string bet_type_;

  BetList bets_;
  BetButtons buttons_;
  std::optional<std::vector<std::string>> pre_filter_;
  BetListHistory history_;
};

// Items of the group-type list, in list order; the index is what the settings file stores.
inline constexpr std::array<std::string_view, 3> kGroupTypeItems = {"组合投注", "组3单投",
                                                                    "组6单投"};

}  // namespace kelto
