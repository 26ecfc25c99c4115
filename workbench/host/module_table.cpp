#include "workbench/host/module_table.h"

#include <array>

namespace kelto {
namespace {

using A = ModuleArgs;

constexpr std::array<GuideModule, 10> kGuideModules = {{
    {"uWizard1", "GetFirFrmClass", A::kApplication, "ToFir", ""},
    {"uWizard2", "GetSecFrmClass", A::kApplication, "ToSec", "FirNull"},
    {"uWizard3", "GetThirFrmClass", A::kApplication, "ToThir", "SecNull"},
    {"uWizard4", "GetFrthFrmClass", A::kApplication, "ToFrth", "ThirNull"},
    {"uWizard5", "GetFiveFrmClass", A::kApplication, "ToFive", "FrthNull"},
    {"uWizard6", "GetSixFrmClass", A::kApplication, "ToSix", "FiveNull"},
    {"uWizard7", "GetSevnFrmClass", A::kApplicationCount, "ToSevn", "SixNull"},
    {"uWizard8", "GetEightFrmClass", A::kApplication, "ToEight", "SevnNull"},
    {"uWizard9", "GetNineFrmClass", A::kApplication, "ToNine", "EightNull"},
    {"uWizard10", "GetTenFrmClass", A::kApplication, "ToTen", "NineNull"},
}};

// Registered but acted on by nobody in the workbench.
constexpr std::string_view kQuietMessages[] = {
    "FirCancel", "SecCancel",  "ThirCancel",  "FrthCancel", "FiveCancel",
    "SixCancel", "SevnCancel", "EightCancel", "NineCancel", "Ten",
    "TenCancel", "TenNull",    "SetState",    "Cancel"};

}  // namespace

std::span<const RowModule> RowModules() {
  static const std::vector<RowModule> modules = [] {
    std::vector<RowModule> out;
    for (const FilterRowSpec& row : FilterRows()) {
      for (const RowEditor& e : {row.editor, row.second_editor}) {
        if (e.module.empty()) continue;
        for (const EditorMessages& m : {e.messages, e.also}) {
          if (!m.base.empty())
            out.push_back(
                {row.index, e.module, e.entry, e.args, m.base, m.cancel, m.null, e.caption});
        }
      }
    }
    return out;
  }();
  return modules;
}

const RowModule* FindRowModule(int row) {
  for (const RowModule& m : RowModules()) {
    if (m.row == row) return &m;
  }
  return nullptr;
}

std::vector<const RowModule*> RowEditors(int row) {
  std::vector<const RowModule*> editors;
  for (const RowModule& m : RowModules()) {
    if (m.row != row) continue;
    bool known = false;
    for (const RowModule* e : editors) known = known || e->name == m.name;
    if (!known) editors.push_back(&m);
  }
  return editors;
}

std::span<const GuideModule> GuideModules() { return kGuideModules; }

std::vector<std::string> WorkbenchMessageNames() {
  std::vector<std::string> names;
  for (const RowModule& m : RowModules()) {
    names.emplace_back(m.base);
    names.emplace_back(m.cancel);
    names.emplace_back(m.null);
  }
  for (const GuideModule& g : kGuideModules) {
    names.emplace_back(g.message);
    if (!g.null_message.empty()) names.emplace_back(g.null_message);
  }
  for (std::string_view q : kQuietMessages) names.emplace_back(q);
  return names;
}

}  // namespace kelto
