#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "common/module_contract.h"

// The module manifest (common/module_manifest.def) as C++ constants: kelto::manifest::k<id> for
// every entry, and the list of them all. The workbench calls modules through these, the row
// registry names its editors by them, and each module's entry takes its name from them.
namespace kelto {

// Where a module's code comes from (the manifest's "source" column).
enum class ModuleSource {
  kOwn,      // a folder of its own
  kRowForm,  // the plain condition rows' form, generated per module
  kUnbuilt,  // named but not shipped
};

// A registered message family: the result, the user's cancel, and "nothing set".
struct MessageFamily {
  std::string_view base;
  std::string_view cancel;
  std::string_view null;
};

// One entry of one module.
struct ModuleSpec {
  std::string_view id;      // our own name for it, e.g. "SumTailEditor"
  std::string_view folder;  // "Forms" or "Guide"
  std::string_view module;  // the base name under Bin/<folder>/
  std::string_view entry;   // the exported C function
  EntryKind kind = EntryKind::kApplication;
  ModuleSource source = ModuleSource::kUnbuilt;
  MessageFamily messages;  // the family its window posts; empty base: none
  MessageFamily also;      // a second family the same window may post; empty base: none
  // The messages that open it (guide steps), in registration order; empty: none.
  std::array<std::string_view, 2> opened_by;
};

namespace manifest::internal {

struct Answer {
  std::string_view id;
  MessageFamily family;
};
struct Opener {
  std::string_view id;
  std::string_view message;
};

#define KELTO_MODULE(id, folder, module, entry, kind, source)
#define KELTO_ANSWERS(id, base, cancel, null) Answer{#id, {#base, #cancel, #null}},
#define KELTO_OPENED_BY(id, message)
inline constexpr Answer kAnswers[] = {
#include "common/module_manifest.def"
};
#undef KELTO_ANSWERS
#undef KELTO_OPENED_BY
#define KELTO_ANSWERS(id, base, cancel, null)
#define KELTO_OPENED_BY(id, message) Opener{#id, #message},
inline constexpr Opener kOpeners[] = {
#include "common/module_manifest.def"
};
#undef KELTO_MODULE
#undef KELTO_ANSWERS
#undef KELTO_OPENED_BY

// The `nth` family the entry `id` answers with; empty when it has fewer.
constexpr MessageFamily Family(std::string_view id, int nth) {
  for (const Answer& a : kAnswers) {
    if (a.id == id && nth-- == 0) return a.family;
  }
  return {};
}

constexpr std::array<std::string_view, 2> Openers(std::string_view id) {
  std::array<std::string_view, 2> out;
  std::size_t n = 0;
  for (const Opener& o : kOpeners) {
    if (o.id == id) out.at(n++) = o.message;  // a third opener fails the build here
  }
  return out;
}

// An unknown source fails the build: the throw cannot be evaluated at compile time.
constexpr ModuleSource Source(std::string_view source) {
  if (source == "own") return ModuleSource::kOwn;
  if (source == "rowform") return ModuleSource::kRowForm;
  if (source == "unbuilt") return ModuleSource::kUnbuilt;
  throw "unknown module source";
}

}  // namespace manifest::internal

namespace manifest {

#define KELTO_MODULE(id, folder, module, entry, kind, source)  \
  inline constexpr ModuleSpec k##id{#id,                       \
                                    #folder,                   \
                                    #module,                   \
                                    #entry,                    \
                                    EntryKind::k##kind,        \
                                    internal::Source(#source), \
                                    internal::Family(#id, 0),  \
                                    internal::Family(#id, 1),  \
                                    internal::Openers(#id)};
#define KELTO_ANSWERS(id, base, cancel, null)
#define KELTO_OPENED_BY(id, message)
#include "common/module_manifest.def"
#undef KELTO_MODULE

// Every entry, in the manifest's order.
#define KELTO_MODULE(id, folder, module, entry, kind, source) &k##id,
inline constexpr const ModuleSpec* kAll[] = {
#include "common/module_manifest.def"
};
#undef KELTO_MODULE
#undef KELTO_ANSWERS
#undef KELTO_OPENED_BY

inline constexpr std::span<const ModuleSpec* const> All() { return kAll; }

// The manifest's entry of `module` named `entry`, or null.
constexpr const ModuleSpec* Find(std::string_view module, std::string_view entry) {
  for (const ModuleSpec* spec : kAll) {
    if (spec->module == module && spec->entry == entry) return spec;
  }
  return nullptr;
}

namespace internal {

// Checks the whole manifest once, at compile time: no id or entry name twice, the folders known,
// every message line attached to a declared entry, and at most two families for one.
constexpr bool Consistent() {
  for (std::size_t i = 0; i < std::size(kAll); ++i) {
    if (kAll[i]->folder != "Forms" && kAll[i]->folder != "Guide") return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kAll[i]->id == kAll[j]->id || kAll[i]->entry == kAll[j]->entry) return false;
    }
  }
  const auto declared = [](std::string_view id) {
    for (const ModuleSpec* spec : kAll) {
      if (spec->id == id) return true;
    }
    return false;
  };
  for (const Answer& a : kAnswers) {
    int families = 0;
    for (const Answer& b : kAnswers) families += a.id == b.id;
    if (!declared(a.id) || families > 2) return false;
  }
  for (const Opener& o : kOpeners) {
    if (!declared(o.id)) return false;
  }
  return true;
}
static_assert(Consistent(),
              "common/module_manifest.def names an id or an entry twice, a folder "
              "other than Forms or Guide, more than two families for one entry, "
              "or messages of an undeclared id");

}  // namespace internal

}  // namespace manifest

}  // namespace kelto
