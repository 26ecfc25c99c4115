/*
 * Runs the filter command. It checks range order, builds a run context for the issue and compiles
 * the panel against it, then keeps or drops each trimmed bet. RunFilter wraps this for the
 * workbench: it stops on a reversed range, filters the selection's pre-filter copy, counts which
 * row decided each removal and times the run. FilterRunStatus turns that summary into the status
 * line.
 */
#include "workbench/filterrun/filter_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "common/text.h"
#include "engine/run_context.h"
#include "workbench/filterrun/compiled_panel.h"

namespace kelto {
namespace {

// An issue that is not a decimal number has no draws before it.
std::int64_t IssueNumber(std::string_view issue) {
  return text::ParseDecimal(text::Trim(issue)).value_or(0);
}

}  // namespace

void CheckRangeOrder(std::string_view row_key, int from, int to, Prompter& prompter) {
  if (from <= to) return;
  prompter.Tell(std::string(row_key) + "选项错误，左边数值不能大于右边数值！");
}

std::pair<int, int> TotalRange(const FilterPanel& panel) {
  // Without the switch or a marked row, the range is {0, 0}: no row tolerates, so any failure
  // drops the bet.
  if (panel.total().on && panel.AnyToleranceMarked()) return {panel.total().from, panel.total().to};
  return {0, 0};
}

bool WaitDialogWanted(const FilterPanel& panel) {
  for (const FilterRowSpec& row : FilterRows()) {
    if (row.reads_history && panel.row(row.index).on) return true;
  }
  return false;
}

std::vector<std::string> FilterBets(const std::vector<std::string>& bets, const FilterPanel& panel,
                                    std::string_view issue, const DrawHistory& history,
                                    Prompter& prompter, const WaitDialogFactory& wait_dialog,
                                    const RemovalListener& on_removed, std::string* notice) {
  // Here a reversed range is only told and the run continues; RunFilter stops earlier through
  // CheckRangesInOrder.
  for (int i = 0; i < kRowCount; ++i) {
    if (FilterRow(i).kind == RowKind::kRange && panel.row(i).on) {
      CheckRangeOrder(FilterRow(i).key, panel.row(i).from, panel.row(i).to, prompter);
    }
  }
  std::unique_ptr<WaitDialog> dialog;
  // The factory is asked only when a history-reading row is on; it may still give null, and every
  // use below checks for that.
  if (WaitDialogWanted(panel) && wait_dialog) dialog = wait_dialog();

  const auto [min_total, max_total] = TotalRange(panel);
  // The context is declared before the compiled panel, which keeps a pointer to it, so it outlives
  // the panel.
  const RunContext context(history, IssueNumber(issue));
  const CompiledPanel compiled(panel, context, min_total, max_total);
  // The super-filter expansion happens while the panel is compiled, so the budget can be checked
  // only after that.
  if (context.expansion_budget().exhausted()) {
    const std::string limit = ExpansionLimitNotice();
    prompter.Tell(limit, kSystemTitle, PromptIcon::kWarning);
    if (notice) *notice = limit;
  }

  if (dialog) dialog->SetTotal(static_cast<int>(bets.size()));
  std::vector<std::string> survivors;
  survivors.reserve(bets.size());
  for (const std::string& cell : bets) {
    // Survivors are stored trimmed, not as the cells were written.
    const std::string_view bet = text::Trim(cell);
    // A listener switches every bet to Judge, which reaches the same decision but allocates its
    // reasons.
    if (on_removed) {
      const BetVerdict verdict = compiled.Judge(bet);
      if (verdict.kept)
        survivors.emplace_back(bet);
      else
        on_removed(bet, verdict);
    } else if (compiled.TestNumberAgainstPanels(bet)) {
      survivors.emplace_back(bet);
    }
    if (dialog) dialog->StepBy(1);
  }
  if (dialog) dialog->Finish();
  return survivors;
}

bool CheckRangesInOrder(const FilterPanel& panel, Prompter& prompter) {
  bool in_order = true;
  for (int i = 0; i < kRowCount; ++i) {
    const FilterRowState& r = panel.row(i);
    // Every reversed row is told, not only the first, before the result is returned.
    if (FilterRow(i).kind != RowKind::kRange || !r.on || r.from <= r.to) continue;
    CheckRangeOrder(FilterRow(i).key, r.from, r.to, prompter);
    in_order = false;
  }
  return in_order;
}

FilterRunSummary RunFilter(NumberSelection& selection, const FilterPanel& panel,
                           const DrawHistory& history, Prompter& prompter,
                           const WaitDialogFactory& wait_dialog,
                           const RemovalListener& on_removed) {
  FilterRunSummary summary;
  // Returns with ran false and the list untouched.
  if (!CheckRangesInOrder(panel, prompter)) return summary;
  const auto start = std::chrono::steady_clock::now();
  std::map<int, std::size_t> removed_by;
  // Passing this listener always sends FilterBets down the Judge path, so every removal is
  // counted, even without a caller's listener.
  const RemovalListener count_removals = [&](std::string_view bet, const BetVerdict& verdict) {
    int row = kTotalRangeRow;
    // The deciding row is the last failure recorded, the one that dropped the bet. Failures at
    // rows 4 (tolerated) and then 7 give 7. Otherwise the total range decided it.
    if (!verdict.outside_total && !verdict.failures.empty()) row = verdict.failures.back().row;
    ++removed_by[row];
    if (on_removed) on_removed(bet, verdict);
  };
  const std::vector<std::string>& before = selection.TakePreFilterCopy();
  summary.before = before.size();
  selection.SetFilterResult(FilterBets(before, panel, selection.issue(), history, prompter,
                                       wait_dialog, count_removals, &summary.notice));
  summary.ran = true;
  // Read from the list after SetFilterResult has rewritten it.
  summary.after = selection.bet_list().count();
  summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The map yields rows in key order, with kTotalRangeRow (-1) first. The stable sort by count
  // keeps that order on ties: {-1:5, 2:5, 4:9} becomes 4, -1, 2.
  summary.removed_by.assign(removed_by.begin(), removed_by.end());
  std::stable_sort(summary.removed_by.begin(), summary.removed_by.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return summary;
}

std::string FilterRunStatus(const FilterRunSummary& summary) {
  if (!summary.ran) return {};
  std::string rows;
  // Only the three rows that removed the most are named.
  for (std::size_t i = 0; i < summary.removed_by.size() && i < 3; ++i) {
    const auto [row, count] = summary.removed_by[i];
    if (i) rows += "、";
    rows += row == kTotalRangeRow ? std::string("总容错") : std::string(FilterRow(row).key);
    rows += " " + std::to_string(count) + " 注";
  }
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", summary.seconds);
  std::string status;
  // An empty list before the run takes the normal message, "0 注 → 0 注".
  if (summary.after == 0 && summary.before > 0) {
    status =
        "过滤后没有剩余号码（" + std::to_string(summary.before) + " 注全部滤除，Ctrl+Z 可恢复）";
    if (!rows.empty()) status += "：" + rows;
  } else {
    status = "过滤：" + std::to_string(summary.before) + " 注 → " + std::to_string(summary.after) +
             " 注，用时 " + seconds + " 秒";
    if (!rows.empty()) status += "；滤除最多：" + rows;
  }
  // The expansion notice goes last, after the rows.
  if (!summary.notice.empty()) status += "。" + summary.notice;
  return status;
}

}  // namespace kelto
