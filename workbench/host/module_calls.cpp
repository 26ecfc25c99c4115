/*
 * Resolves a module's entry point by library path and entry name, and calls it with the host
 * application. Depending on the manifest kind, the call also passes the chosen issue or the
 * drawn-issue count. Call sets g_failure whenever the entry is missing, the kind cannot be called
 * here, or the count query fails, so ModuleCallFailure reports only the latest such call.
 * CallPrize and CallCompare skip Call. They pass the bet list directly, with the entry's type
 * fixed at compile time from their manifest kind.
 */
#include "workbench/host/module_calls.h"

#include "common/module_contract.h"
#include "common/modules.h"
#include "common/short_string.h"
#include "database/named_queries.h"

namespace kelto {
namespace {

// Process-wide text holding the user-facing reason the latest call failed; ModuleCallFailure
// returns a copy.
std::string g_failure;

// Why an entry could not be reached, in the user's words.
std::string MissingModule(const modules::EntryLookup& lookup, const std::filesystem::path& path,
                          std::string_view entry_name) {
  // kNoEntry means the library was found but lacks the entry. Every other status is reported as a
  // missing module.
  if (lookup.status == modules::LoadStatus::kNoEntry)
    return "模块 " + path.string() + " 中没有入口 " + std::string(entry_name) + "：此功能未安装。";
  return "没有找到模块 " + path.string() + "：此功能未安装。";
}

void* FindOrTell(const std::filesystem::path& path, std::string_view entry_name) {
  const modules::EntryLookup lookup = modules::FindEntry(path, entry_name);
  // Only a failed lookup writes g_failure, so a successful one leaves the text the caller just
  // cleared.
  if (!lookup.entry) g_failure = MissingModule(lookup, path, entry_name);
  return lookup.entry;
}

// The entries that take the application first, and what goes with it.
bool CallableHere(EntryKind kind) {
  // The kinds answering true are exactly those whose argument lists Call knows how to pass below.
  switch (kind) {
    case EntryKind::kApplication:
    case EntryKind::kModalResult:
    case EntryKind::kApplicationCount:
    case EntryKind::kApplicationIssue:
    case EntryKind::kIssueApplication:
      return true;
    case EntryKind::kMainForm:  // the launcher's
    case EntryKind::kPrize:     // CallPrize, CallCompare: they hand over the bet list
    case EntryKind::kCompare:
    case EntryKind::kWaitDialog:  // ui/wait_dialog_module
      break;
  }
  return false;
}

bool Call(const ModuleSpec& spec, HostApplication* host, std::string_view issue) {
  g_failure.clear();
  const std::filesystem::path path = modules::ModulePath(spec.folder, spec.module);
  // The kind is checked before anything is loaded, so an entry with another signature is never
  // cast and called.
  if (!CallableHere(spec.kind)) {
    g_failure =
        "模块 " + path.string() + " 的入口 " + std::string(spec.entry) + " 不能从这里调用。";
    return false;
  }
  void* entry = FindOrTell(path, spec.entry);
  if (!entry) return false;
  switch (spec.kind) {
    case EntryKind::kApplication:
      // The cast relies on the manifest kind matching the library function's real signature.
      reinterpret_cast<ApplicationEntry*>(entry)(host);
      return true;
    case EntryKind::kModalResult:
      reinterpret_cast<ModalResultEntry*>(entry)(host);  // the modal result is not used
      return true;
    case EntryKind::kApplicationCount: {
      std::string why;
      // The count is read from the database on every call. When it is empty the module is not
      // opened, and the query's error is appended to the reason.
      const std::string count = DrawnIssueCount(&why);
      if (count.empty()) {
        g_failure = "无法从开奖数据库读出开奖期数，没有打开 " + path.string() + "。" + why;
        return false;
      }
      // Arguments are converted to the modules' counted string type and passed by address. The
      // string lives until the modal call returns.
      const ShortString arg = ShortString::FromUtf8(count);
      reinterpret_cast<ApplicationTextEntry*>(entry)(host, &arg);
      return true;
    }
    case EntryKind::kApplicationIssue: {
      const ShortString arg = ShortString::FromUtf8(issue);
      reinterpret_cast<ApplicationTextEntry*>(entry)(host, &arg);
      return true;
    }
    case EntryKind::kIssueApplication: {
      const ShortString arg = ShortString::FromUtf8(issue);
      // This kind takes the issue before the application.
      reinterpret_cast<TextApplicationEntry*>(entry)(&arg, host);
      return true;
    }
    default:
      break;  // refused above
  }
  return false;
}

}  // namespace

std::string ModuleCallFailure() { return g_failure; }

std::string DrawnIssueCount(std::string* error) {
  T_TheTotalCount query;
  query.SetSelectCommand();
  if (!query.OpenQuery()) {
    if (error) *error = query.error();
    return {};
  }
  // An empty result set also returns empty text, but leaves `error` untouched.
  if (query.Eof()) return {};
  return std::string(query.FieldByName("HisCount"));
}

bool CallRowModule(const RowModule& module, HostApplication* host, std::string_view issue) {
  return Call(*module.editor, host, issue);
}

bool CallGuideModule(const GuideModule& module, HostApplication* host) {
  // Guide steps take only the application, so no issue is passed.
  return Call(*module.step, host, {});
}

bool CallModule(const ModuleSpec& spec, HostApplication* host, std::string_view issue) {
  return Call(spec, host, issue);
}

bool CallCheckOut(HostApplication* host, std::string_view issue) {
  return Call(manifest::kHistoryCheck, host, issue);
}

bool CallBackTest(HostApplication* host, std::string_view issue) {
  return Call(manifest::kBacktest, host, issue);
}

bool CallPrize(HostApplication* host, const BetList& bets, Prompter& prompter) {
  // An empty list is reported here directly, before g_failure is cleared and before any module is
  // looked up.
  if (bets.empty()) {
    prompter.Tell("没有投注结果", kSystemTitle, PromptIcon::kError);
    return false;
  }
  g_failure.clear();
  constexpr const ModuleSpec& spec = manifest::kPrizeLookup;
  auto* entry = reinterpret_cast<EntryType<spec.kind>*>(
      FindOrTell(modules::ModulePath(spec.folder, spec.module), spec.entry));
  if (!entry) return false;
  // The entry gets the list's underlying container by address, for as long as its modal window is
  // open.
  entry(host, &bets.bets());
  return true;
}

// Unlike CallPrize, an empty list is passed on to the module.
bool CallCompare(HostApplication* host, const BetList& bets) {
  g_failure.clear();
  constexpr const ModuleSpec& spec = manifest::kBetComparison;
  auto* entry = reinterpret_cast<EntryType<spec.kind>*>(
      FindOrTell(modules::ModulePath(spec.folder, spec.module), spec.entry));
  if (!entry) return false;
  entry(host, &bets.bets());
  return true;
}

}  // namespace kelto
