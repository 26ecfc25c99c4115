#include "validation/core/validation_run.h"

#include <algorithm>

#include "engine/run_context.h"
#include "engine/statistic_expansion.h"
#include "validation/core/filter_section.h"

namespace kelto::validation {

ValidationPlan::ValidationPlan(const std::vector<std::string>& condition_lines) {
  for (const std::string& line : condition_lines) {
    if (const std::optional<ValidationFamily> family = FindValidationFamily(LineKey(line)))
      families_.emplace_back(*family, LineItems(line));
  }
}

ValidationSummary RunValidation(ValidationPlan& plan, const DrawHistory& drawn, std::int64_t issue,
                                int count, const std::function<void(const DrawOutcome&)>& on_draw,
                                WaitDialog* wait) {
  ValidationSummary summary;
  const std::span<const DrawRecord> before = drawn.Before(issue);
  const std::span<const DrawRecord> listed =
      DrawHistory::Front(before, static_cast<std::size_t>(std::max(count, 0)));
  // Probabilities are taken over the draws that were there to validate.
  summary.draw_count = static_cast<int>(listed.size());
  if (wait) wait->SetTotal(static_cast<int>(listed.size()));

  std::vector<FamilyItems>& families = plan.families();
  DrawOutcome outcome;
  outcome.verdicts.resize(families.size());
  outcome.wrong.resize(families.size());
  // One context walks from draw to draw: each step drops the draw it arrives at from the history.
  // History lines look at every draw before the validated one, not only the filter run's window.
  RunContext context(issue, before, RunContext::kWholeHistory);
  for (std::size_t d = 0; d < listed.size(); ++d) {
    context.StepBack();
    if (d == 0) {
      // Statistical items are mined once per run, from the history before the newest draw.
      for (FamilyItems& family : families)
        family.ExpandStatistics(context.earlier(), context.expansion_budget());
      if (context.expansion_budget().exhausted()) summary.notice = ExpansionLimitNotice();
    }
    const DrawRecord& draw = listed[d];
    outcome.draw = &draw;
    outcome.wrong_total = 0;
    outcome.rows = 0;
    for (std::size_t f = 0; f < families.size(); ++f) {
      FamilyItems& family = families[f];
      family.BeginDraw(context);
      std::vector<ItemVerdict>& verdicts = outcome.verdicts[f];
      verdicts.resize(family.size());
      int wrong = 0;
      for (std::size_t i = 0; i < family.size(); ++i) {
        family.Judge(i, draw, context, verdicts[i]);
        wrong += verdicts[i].verdict == Verdict::kWrong;
      }
      outcome.wrong[f] = wrong;
      outcome.wrong_total += wrong;
      outcome.rows += static_cast<int>(family.size());
    }
    summary.statistics.Record(outcome.wrong_total);
    ++summary.validated;
    if (on_draw) on_draw(outcome);
    if (wait) wait->StepBy(1);
  }
  if (wait) wait->Finish();
  return summary;
}

}  // namespace kelto::validation
