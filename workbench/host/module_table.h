#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/module_manifest.h"
#include "workbench/selection/row_registry.h"

// The workbench's view of the module manifest: which editor module each condition row's "设置"
// button loads, the guide steps, and the registered messages by which their results come back. The
// menus call the other modules by their manifest entries (kelto::manifest).
namespace kelto {

// A condition row's editor module with one of its message families: base, cancel, null. Built from
// the row registry, one per family (the trait editor answers with two).
struct RowModule {
  int row;                   // the filter row whose "设置" button opens it
  const ModuleSpec* editor;  // its entry in the module manifest
  std::string_view base;
  std::string_view cancel;
  std::string_view null;
  // What the menu of a row with two editors calls this one; empty for the row's own editor, which
  // the menu calls by the row's key.
  std::string_view caption;
};

// A guide step module under Bin/Guide/, opened by either of its two messages.
struct GuideModule {
  const ModuleSpec* step;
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

}  // namespace kelto
