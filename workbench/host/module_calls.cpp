#include "workbench/host/module_calls.h"

#include "common/module_contract.h"
#include "common/modules.h"
#include "common/short_string.h"
#include "database/named_queries.h"

namespace kelto {
namespace {

bool Call(std::string_view folder, std::string_view name, std::string_view entry_name,
          ModuleArgs args, HostApplication* host, std::string_view issue) {
  void* entry = modules::FindEntry(modules::ModulePath(folder, name), entry_name).entry;
  if (!entry) return false;
  switch (args) {
    case ModuleArgs::kApplication:
      reinterpret_cast<ApplicationEntry*>(entry)(host);
      return true;
    case ModuleArgs::kApplicationCount: {
      const std::string count = DrawnIssueCount();
      if (count.empty()) return false;
      const ShortString arg = ShortString::FromUtf8(count);
      reinterpret_cast<ApplicationTextEntry*>(entry)(host, &arg);
      return true;
    }
    case ModuleArgs::kApplicationIssue: {
      const ShortString arg = ShortString::FromUtf8(issue);
      reinterpret_cast<ApplicationTextEntry*>(entry)(host, &arg);
      return true;
    }
    case ModuleArgs::kIssueApplication: {
      const ShortString arg = ShortString::FromUtf8(issue);
      reinterpret_cast<TextApplicationEntry*>(entry)(&arg, host);
      return true;
    }
  }
  return false;
}

}  // namespace

std::string DrawnIssueCount() {
  T_TheTotalCount query;
  query.SetSelectCommand();
  if (!query.OpenQuery() || query.Eof()) return {};
  return std::string(query.FieldByName("HisCount"));
}

bool CallRowModule(const RowModule& module, HostApplication* host, std::string_view issue) {
  return Call("Forms", module.name, module.entry, module.args, host, issue);
}

bool CallGuideModule(const GuideModule& module, HostApplication* host) {
  return Call("Guide", module.name, module.entry, module.args, host, {});
}

bool CallFormsModule(std::string_view name, std::string_view entry, HostApplication* host) {
  return Call("Forms", name, entry, ModuleArgs::kApplication, host, {});
}

bool CallCheckOut(HostApplication* host, std::string_view issue) {
  return Call("Forms", kCheckOutModule, "GetCheckOutFrm", ModuleArgs::kApplicationIssue, host,
              issue);
}

bool CallPrize(HostApplication* host, const BetList& bets, Prompter& prompter) {
  if (bets.empty()) {
    prompter.Tell("没有投注结果", kSystemTitle, PromptIcon::kError);
    return false;
  }
  auto* entry = modules::FindEntryAs<PrizeEntry>(modules::ModulePath("Forms", kPrizeModule),
                                                 "GetPrizeFormClass");
  if (!entry) return false;
  entry(host, &bets.bets());
  return true;
}

bool CallCompare(HostApplication* host, const BetList& bets) {
  auto* entry = modules::FindEntryAs<CompareEntry>(modules::ModulePath("Forms", kChartsModule),
                                                   "GetCompareFrmClass");
  if (!entry) return false;
  entry(host, &bets.bets());
  return true;
}

}  // namespace kelto
