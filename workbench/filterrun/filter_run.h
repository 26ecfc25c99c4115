#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/prompter.h"
#include "common/wait_dialog.h"
#include "database/draw_history.h"
#include "workbench/filterrun/bet_verdict.h"
#include "workbench/selection/filter_panel.h"
#include "workbench/selection/number_selection.h"

// The filter command: every switched-on row of the panel applied to every bet of the list, the list
// replaced by the survivors. The workbench window and `kelto filter` both run exactly this.
namespace kelto {

// Opens the progress dialog of a heavy run; may return null (no dialog module), and the run then
// goes on silently.
using WaitDialogFactory = std::function<std::unique_ptr<WaitDialog>()>;

// from > to on a range row: tells the user, with the row key in front.
void CheckRangeOrder(std::string_view row_key, int from, int to, Prompter& prompter);
// Every switched-on range row whose left value is above its right one is told (CheckRangeOrder);
// false when there was one. A run on such a range would remove every bet, so commands stop there.
bool CheckRangesInOrder(const FilterPanel& panel, Prompter& prompter);

// minTotal and maxTotal: the total tolerance range when the switch is on and some row is marked,
// otherwise 0 and 0.
std::pair<int, int> TotalRange(const FilterPanel& panel);

// The rows that read draw history per bet ("历史开奖", "特征过滤", "关联过滤", "超级过滤", marked
// in the row registry) want the progress dialog.
bool WaitDialogWanted(const FilterPanel& panel);

// Told of every bet the run drops, with the reasons (the trimmed bet and its verdict).
using RemovalListener = std::function<void(std::string_view bet, const BetVerdict& verdict)>;

// The surviving bets of `bets` (each trimmed of blanks first), in list order. The panel is judged
// against the issue (decimal text) and the draws of `history` before it. Range-order messages go to
// `prompter`; `wait_dialog` is asked for a dialog only when one is wanted. With `on_removed` every
// bet is judged with its reasons (the same decision, slower) and each dropped one is reported. When
// the statistical lines reached the run's expansion bound, the prompter is told
// (ExpansionLimitNotice) and the notice is put in `notice` (when given); the run goes on with what
// was expanded.
std::vector<std::string> FilterBets(const std::vector<std::string>& bets, const FilterPanel& panel,
                                    std::string_view issue, const DrawHistory& history,
                                    Prompter& prompter, const WaitDialogFactory& wait_dialog = {},
                                    const RemovalListener& on_removed = {},
                                    std::string* notice = nullptr);

// The row that decided a removal when the count of tolerated failures fell outside the total range.
inline constexpr int kTotalRangeRow = -1;

// What one filter command did, for the window's status bar.
struct FilterRunSummary {
  bool ran = false;  // false: a reversed range stopped the command before the list was touched
  std::size_t before = 0;
  std::size_t after = 0;
  double seconds = 0;
  std::string notice;  // the expansion-bound notice, when the run reached it
  // The row that decided each removal (kTotalRangeRow for the total range) and how many bets it
  // removed, most first (ties in row order).
  std::vector<std::pair<int, std::size_t>> removed_by;
};

// The whole command on the models: the range check (a reversed range stops it with the list as it
// was), the pre-filter copy, FilterBets with the selection's issue, the list rewritten with the
// survivors (a step of the list's undo history) and the filter button enabled.
FilterRunSummary RunFilter(NumberSelection& selection, const FilterPanel& panel,
                           const DrawHistory& history, Prompter& prompter,
                           const WaitDialogFactory& wait_dialog = {},
                           const RemovalListener& on_removed = {});

// The status line of a run: bets before and after, the time taken and the rows that removed most;
// for a run that removed every bet, that it did and which rows did it. Empty when it did not run.
std::string FilterRunStatus(const FilterRunSummary& summary);

}  // namespace kelto
