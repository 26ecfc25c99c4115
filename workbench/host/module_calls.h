#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/host.h"
#include "common/prompter.h"
#include "workbench/host/module_table.h"
#include "workbench/selection/bet_list.h"

// Loading a module and calling its entry. A missing library or entry ends the command (the loader's
// reason goes to stderr, and ModuleCallFailure says it in the user's words); so does a module that
// wants the drawn-issue count when the count query fails. Each entry runs its window modally and
// returns when it closes.
namespace kelto {

// True when the entry was called.
bool CallRowModule(const RowModule& module, HostApplication* host, std::string_view issue);
bool CallGuideModule(const GuideModule& module, HostApplication* host);
// A manifest entry that takes the application, and the chosen issue or the drawn-issue count when
// its kind says so (the prize query and the comparison have calls of their own).
bool CallModule(const ModuleSpec& spec, HostApplication* host, std::string_view issue = {});
bool CallCheckOut(HostApplication* host, std::string_view issue);
// The 收益回测 window, for the same issue.
bool CallBackTest(HostApplication* host, std::string_view issue);
// "中奖查询": an empty bet list is refused with "没有投注结果" before any module is loaded.
bool CallPrize(HostApplication* host, const BetList& bets, Prompter& prompter);
// "数据对比": an empty bet list is compared too (the draws' side alone).
bool CallCompare(HostApplication* host, const BetList& bets);

// Why the last call above did not reach its module's entry ("没有找到模块
// Bin/Forms/sParity.so：此功能 未安装。"), for the window to tell; empty when it did, or when the
// call itself already told the user (an empty bet list).
std::string ModuleCallFailure();
// The number of drawn issues (T_TheTotalCount's HisCount) as text; empty when the query fails, and
// then `error` (when given) says why.
std::string DrawnIssueCount(std::string* error = nullptr);

}  // namespace kelto
