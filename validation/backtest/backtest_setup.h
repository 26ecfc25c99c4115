#pragma once

#include <optional>
#include <string>
#include <vector>

#include "workbench/selection/filter_panel.h"

// What a backtest plays on every draw: the filter panel of a settings file, the bets and how they
// are paid.
namespace kelto::backtest {

struct Setup {
  FilterPanel panel;
  std::vector<std::string> bets;  // before filtering
  std::string bet_type;           // "直选投注", "组合投注", "组3单投" or "组6单投"
};

// The setup a settings file's lines make, as the workbench would hold it after loading the file:
// the panel, and the bets its selections and bet type generate exactly as "投注" does. With
// `scheme_bets` those bets are played instead of the generated ones, paid by the file's bet type.
// nullopt with the reason in `error` when the selections generate nothing to play (the message
// "投注" would show).
std::optional<Setup> SetupFromSettings(const std::vector<std::string>& settings_lines,
                                       const std::vector<std::string>* scheme_bets,
                                       std::string& error);

}  // namespace kelto::backtest
