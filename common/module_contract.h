#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/export.h"
#include "common/host.h"
#include "common/prompter.h"
#include "common/short_string.h"

class QWidget;

// What the workbench and its plug-in modules agree on: the entry declaration and signatures, the
// temporary settings file, and the byte layouts of the two named blocks modules leave behind. Both
// sides include this one header, so a layout or a signature cannot drift apart.

// Declares a module's C entry, the one symbol a module exports.
#define KELTO_MODULE_ENTRY extern "C" __attribute__((visibility("default")))

namespace kelto {

class WaitDialog;

// --- entries ---
// Every entry runs its window modally and returns when it closes.
using MainFormEntry = void(HostApplication*);        // the workbench, called by the launcher
using ApplicationEntry = void(HostApplication*);     // most forms and the guide steps
using ApplicationTextEntry = void(HostApplication*,  // a count or issue after the application
                                  const ShortString*);
// The issue first (the super relation editor).
using TextApplicationEntry = void(const ShortString*, HostApplication*);
// The relation editor returns its form's modal result; the workbench calls it through this type
// and does not use the result.
using ModalResultEntry = std::int32_t(HostApplication*);
// The prize query gets the bet column's texts (UTF-8), owned by the workbench for the call.
using PrizeEntry = void(HostApplication*, const std::vector<std::string>*);
// So does the comparison of the bet list with the draws.
using CompareEntry = void(HostApplication*, const std::vector<std::string>*);
// A wait-dialog module shows its dialog, hands it back through the first argument and returns at
// once; the dialog deletes itself on Finish.
using WaitDialogEntry = void(WaitDialog**, QWidget*);

// Which of the signatures above an entry has; the module manifest names it for every entry.
enum class EntryKind {
  kMainForm,
  kApplication,
  kApplicationCount,  // the drawn-issue count as text
  kApplicationIssue,  // the chosen issue
  kIssueApplication,
  kModalResult,
  kPrize,
  kCompare,
  kWaitDialog,
};

template <EntryKind kind>
constexpr auto EntrySignature() {
  using K = EntryKind;
  if constexpr (kind == K::kMainForm) return std::type_identity<MainFormEntry>{};
  if constexpr (kind == K::kApplication) return std::type_identity<ApplicationEntry>{};
  if constexpr (kind == K::kApplicationCount || kind == K::kApplicationIssue)
    return std::type_identity<ApplicationTextEntry>{};
  if constexpr (kind == K::kIssueApplication) return std::type_identity<TextApplicationEntry>{};
  if constexpr (kind == K::kModalResult) return std::type_identity<ModalResultEntry>{};
  if constexpr (kind == K::kPrize) return std::type_identity<PrizeEntry>{};
  if constexpr (kind == K::kCompare) return std::type_identity<CompareEntry>{};
  if constexpr (kind == K::kWaitDialog) return std::type_identity<WaitDialogEntry>{};
}
// The function type of an entry of this kind.
template <EntryKind kind>
using EntryType = typename decltype(EntrySignature<kind>())::type;

// --- the temporary settings file in the program folder ---
inline constexpr const char* kTempSettingsName = "~Temp.ksx";

// --- FileMap: an editor's hand-over to the workbench (264 bytes, little-endian) ---
//   0  256  Caption        counted string, GBK (the section key)
// 256    4  ConditionText  handle into the shared string heap, 0 = none; the text is UTF-8: the
//                          band line (if ticked) and the conditions, joined by CR LF
// 260    1  ToleranceOn    1 when the band is ticked
// 261    1  ToleranceMin   lower bound modulo 256
// 262    1  ToleranceMax   upper bound modulo 256
// 263    1  -              not written
inline constexpr const char* kFileMapName = "FileMap";
inline constexpr std::size_t kFileMapSize = 264;
inline constexpr std::size_t kFileMapCaptionOffset = 0;
inline constexpr std::size_t kFileMapConditionTextOffset = 256;
inline constexpr std::size_t kFileMapToleranceOnOffset = 260;
inline constexpr std::size_t kFileMapToleranceMinOffset = 261;
inline constexpr std::size_t kFileMapToleranceMaxOffset = 262;

inline std::uint32_t ReadFileMapConditionTextHandle(const unsigned char* block) {
  std::uint32_t handle = 0;
  for (int i = 0; i < 4; ++i)
    handle |= static_cast<std::uint32_t>(block[kFileMapConditionTextOffset + i]) << (8 * i);
  return handle;
}

inline void WriteFileMapConditionTextHandle(unsigned char* block, std::uint32_t handle) {
  for (int i = 0; i < 4; ++i)
    block[kFileMapConditionTextOffset + i] = static_cast<unsigned char>(handle >> (8 * i));
}

// --- GuideMap: a guide step's result (515 bytes) ---
//   0  256  Tag      counted string, GBK: which step's result the block holds
// 256  256  Payload  counted string, GBK: the step's result
// 512    3  -        not read
inline constexpr const char* kGuideMapName = "GuideMap";
inline constexpr std::size_t kGuideMapSize = 515;
inline constexpr std::size_t kGuideMapTagOffset = 0;
inline constexpr std::size_t kGuideMapPayloadOffset = 256;

// --- errors inside an entry ---
// Nothing may unwind through a C entry. An exception that reaches one is reported here: one line on
// stderr naming the module, then the process's reporter, which the hosting window sets to show a
// message box naming the module. The entry then returns as if the module were missing.
using EntryFailureReporter = std::function<void(std::string_view module, std::string_view what)>;
// Sets the reporter (empty: stderr only) and returns the one it replaces.
KELTO_COMMON_API EntryFailureReporter SetEntryFailureReporter(EntryFailureReporter reporter);
// `what` is empty for an exception that is not a std::exception.
KELTO_COMMON_API void ReportEntryFailure(std::string_view module, std::string_view what);
// A reporter that shows the error through `prompter`: the error's text, or "未知错误", under the
// module's name as title, with the error icon. `prompter` must outlive the reporter's use.
KELTO_COMMON_API EntryFailureReporter EntryFailuresTo(Prompter& prompter);

// The body of every entry: runs `body`; an exception is reported and the entry returns a
// value-initialised result (nothing, or 0).
template <typename Body>
auto GuardEntry(std::string_view module, Body&& body) -> std::invoke_result_t<Body> {
  using Result = std::invoke_result_t<Body>;
  try {
    return body();
  } catch (const std::exception& e) {
    ReportEntryFailure(module, e.what());
  } catch (...) {
    ReportEntryFailure(module, {});
  }
  if constexpr (!std::is_void_v<Result>) return Result{};
}

}  // namespace kelto
