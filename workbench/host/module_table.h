#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/selection/row_registry.h"

// Which module each command of the workbench loads, which entry it calls with which arguments, and
// the registered messages by which the module's result comes back. Paths are relative to the
// program folder.
namespace kelto {

// A condition row's editor module with one of its message families: base, cancel, null. Built from
// the row registry, one per family (the trait editor answers with two).
struct RowModule {
  int row;                // the filter row whose "设置" button opens it
  std::string_view name;  // module base name under Bin/Forms/
  std::string_view entry;
  ModuleArgs args;
  std::string_view base;
  std::string_view cancel;
  std::string_view null;
  // What the menu of a row with two editors calls this one; empty for the row's own editor, which
  // the menu calls by the row's key.
  std::string_view caption;
};

// A guide step module under Bin/Guide/, opened by either of its two messages.
struct GuideModule {
  std::string_view name;
  std::string_view entry;
  ModuleArgs args;
  std::string_view message;       // "ToFir", "ToSec", ...
  std::string_view null_message;  // the previous step's "...Null", empty for the first step
};

std::span<const RowModule> RowModules();
// The module of a condition row; null for rows without one.
const RowModule* FindRowModule(int row);
// The editors a row's "设置" offers, each module once, its own first.
std::vector<const RowModule*> RowEditors(int row);
std::span<const GuideModule> GuideModules();

// Every message name the workbench registers at start, in registration order.
std::vector<std::string> WorkbenchMessageNames();

// The modules the menus and buttons call directly.
inline constexpr std::string_view kCheckOutModule = "sBackCheck";   // GetCheckOutFrm(app, issue)
inline constexpr std::string_view kBackTestModule = "sBackTest";    // GetBackTestFrm(app, issue)
inline constexpr std::string_view kPrizeModule = "sWinLookup";      // GetPrizeFormClass(app, bets)
inline constexpr std::string_view kStakeCalcModule = "sStakeCalc";  // GetMCalcFrmClass(app)
inline constexpr std::string_view kAboutModule = "sInfoBox";        // GetAboutFrmClass(app)
// The "图表走势" statistics from the local draws: GetChartFrmClass(app) "图表统计",
// GetStatFrmClass(app) "历史数据统计", GetCompareFrmClass(app, bets) "数据对比".
inline constexpr std::string_view kChartsModule = "sCharts";

}  // namespace kelto
