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

// from > to on a range row: tells the user, with the row key in front. The run goes on.
void CheckRangeOrder(std::string_view row_key, int from, int to, Prompter& prompter);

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

// The whole command on the models: the pre-filter copy, FilterBets with the selection's issue, the
// list rewritten with the survivors and the filter button enabled. Returns the run's notice for a
// status line (empty when there is none).
std::string RunFilter(NumberSelection& selection, const FilterPanel& panel,
                      const DrawHistory& history, Prompter& prompter,
                      const WaitDialogFactory& wait_dialog = {},
                      const RemovalListener& on_removed = {});

}  // namespace kelto
