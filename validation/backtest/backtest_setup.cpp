#include "validation/backtest/backtest_setup.h"

#include "common/prompter.h"
#include "workbench/selection/number_selection.h"
#include "workbench/settings/settings_format.h"

namespace kelto::backtest {

std::optional<Setup> SetupFromSettings(const std::vector<std::string>& settings_lines,
                                       const std::vector<std::string>* scheme_bets,
                                       std::string& error) {
  NumberSelection selection;
  Setup setup;
  // Generation asks for an issue; every draw of the backtest is its own issue, so any stands in.
  selection.SetIssueList({"1"});
  ApplySettingsLines(settings_lines, selection, setup.panel);
  setup.bet_type = selection.bet_type();
  if (scheme_bets) {
    setup.bets = *scheme_bets;
    return setup;
  }
  ScriptedPrompter prompter;
  if (!selection.Generate(prompter)) {
    const std::vector<std::string> told = prompter.texts();
    error = told.empty() ? "the selections generate no bets" : told.front();
    return std::nullopt;
  }
  setup.bets = selection.bets();
  return setup;
}

}  // namespace kelto::backtest
