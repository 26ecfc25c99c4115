/*
 * Builds, once per process, the list of condition-row editor modules from the row registry and the
 * list of guide steps from the manifest. From these it derives the message names the workbench
 * registers. RowModules keeps registry order, with a row's own editor before its second editor and
 * `messages` before `also`. FindRowModule and RowEditors rely on that order to put the row's own
 * editor first.
 */
#include "workbench/host/module_table.h"

namespace kelto {
namespace {

// Registered but acted on by nobody in the workbench.
constexpr std::string_view kQuietMessages[] = {
    "FirCancel", "SecCancel",  "ThirCancel",  "FrthCancel", "FiveCancel",
    "SixCancel", "SevnCancel", "EightCancel", "NineCancel", "Ten",
    "TenCancel", "TenNull",    "SetState",    "Cancel"};

}  // namespace

std::span<const RowModule> RowModules() {
  // Filled on the first call and kept in a static, so later calls return the same span.
  static const std::vector<RowModule> modules = [] {
    std::vector<RowModule> out;
    for (const FilterRowSpec& row : FilterRows()) {
      for (const RowEditor* e : {&row.editor, &row.second_editor}) {
        if (e->module.empty()) continue;
        // Each editor adds one entry per non-empty message family, so an editor with an `also`
        // family appears twice.
        for (const MessageFamily& m : {e->messages, e->also}) {
          if (!m.base.empty()) out.push_back({row.index, e, m.base, m.cancel, m.null, e->caption});
        }
      }
    }
    return out;
  }();
  return modules;
}

const RowModule* FindRowModule(int row) {
  for (const RowModule& m : RowModules()) {
    // Returns the first match, which is the row's own editor with its first family.
    if (m.row == row) return &m;
  }
  return nullptr;
}

std::vector<const RowModule*> RowEditors(int row) {
  std::vector<const RowModule*> editors;
  for (const RowModule& m : RowModules()) {
    if (m.row != row) continue;
    bool known = false;
    // Entries are compared by module path, so a module listed with two families is offered only
    // once.
    for (const RowModule* e : editors) known = known || e->editor->module == m.editor->module;
    if (!known) editors.push_back(&m);
  }
  return editors;
}

std::span<const GuideModule> GuideModules() {
  static const std::vector<GuideModule> steps = [] {
    std::vector<GuideModule> out;
    for (const ModuleSpec* spec : manifest::All()) {
      // opened_by[0] is taken as the step's message and opened_by[1] as the previous step's null
      // message.
      if (spec->folder == "Guide") out.push_back({spec, spec->opened_by[0], spec->opened_by[1]});
    }
    return out;
  }();
  return steps;
}

std::vector<std::string> WorkbenchMessageNames() {
  std::vector<std::string> names;
  for (const RowModule& m : RowModules()) {
    names.emplace_back(m.base);
    names.emplace_back(m.cancel);
    names.emplace_back(m.null);
  }
  for (const GuideModule& g : GuideModules()) {
    names.emplace_back(g.message);
    // The first step has no null message, so nothing is registered for it.
    if (!g.null_message.empty()) names.emplace_back(g.null_message);
  }
  // The quiet names are registered last, after every module message.
  for (std::string_view q : kQuietMessages) names.emplace_back(q);
  return names;
}

}  // namespace kelto
