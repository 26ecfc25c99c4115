#include "workbench/filterrun/filter_run.h"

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
  for (int i = 0; i < kRowCount; ++i) {
    if (FilterRow(i).kind == RowKind::kRange && panel.row(i).on) {
      CheckRangeOrder(FilterRow(i).key, panel.row(i).from, panel.row(i).to, prompter);
    }
  }
  std::unique_ptr<WaitDialog> dialog;
  if (WaitDialogWanted(panel) && wait_dialog) dialog = wait_dialog();

  const auto [min_total, max_total] = TotalRange(panel);
  const RunContext context(history, IssueNumber(issue));
  const CompiledPanel compiled(panel, context, min_total, max_total);
  if (context.expansion_budget().exhausted()) {
    const std::string limit = ExpansionLimitNotice();
    prompter.Tell(limit, kSystemTitle, PromptIcon::kWarning);
    if (notice) *notice = limit;
  }

  if (dialog) dialog->SetTotal(static_cast<int>(bets.size()));
  std::vector<std::string> survivors;
  survivors.reserve(bets.size());
  for (const std::string& cell : bets) {
    const std::string_view bet = text::Trim(cell);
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

std::string RunFilter(NumberSelection& selection, const FilterPanel& panel,
                      const DrawHistory& history, Prompter& prompter,
                      const WaitDialogFactory& wait_dialog, const RemovalListener& on_removed) {
  const std::vector<std::string>& before = selection.TakePreFilterCopy();
  std::string notice;
  selection.SetFilterResult(FilterBets(before, panel, selection.issue(), history, prompter,
                                       wait_dialog, on_removed, &notice));
  return notice;
}

}  // namespace kelto
