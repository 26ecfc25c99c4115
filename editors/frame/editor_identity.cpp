/*
 * Derives an editor's EditorInfo from the row the registry maps its module to, and throws
 * std::logic_error when no row with a line test uses it.
 */
#include "editors/frame/editor_identity.h"

#include <stdexcept>
#include <string>

#include "workbench/selection/row_registry.h"

namespace kelto::editors {

EditorInfo EditorInfoFor(const ModuleSpec& editor) {
  const FilterRowSpec* row = FindEditorRow(editor.module);
  // A row without a line test counts as not using the editor.
  if (!row || !row->line_test)
    throw std::logic_error("没有条件行使用编辑器 " + std::string(editor.module) + "。");
  const bool second = row->second_editor.module == editor.module;
  EditorInfo info;
  info.caption = std::string(second ? row->second_editor.caption : row->key);
  if (second) info.temp_key = std::string(row->key);
  info.message_base = std::string(editor.messages.base);
  info.test = *row->line_test;
  return info;
}

}  // namespace kelto::editors
