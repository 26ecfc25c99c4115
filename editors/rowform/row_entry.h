#pragma once

#include <QApplication>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/host.h"
#include "common/module_contract.h"
#include "common/module_manifest.h"
#include "common/short_string.h"
#include "common/text.h"
#include "editors/rowform/row_condition_form.h"

// The body of a plain row's editor module: the form of the row whose editor the registry names
// `editor`, run modally over the host's window. An error inside is reported naming the module and
// the entry returns as if the module were missing.
namespace kelto::editors {

// `text`: what the entry gets after the host. For a row whose editor takes the drawn issue count
// (历史开奖) it caps the form's count; other rows ignore it.
inline void RunRowEditor(const ModuleSpec& editor, HostApplication* host,
                         const ShortString* text = nullptr) {
  if (!QApplication::instance()) return;
  GuardEntry(editor.module, [&] {
    const RowBuilder* builder = FindModuleBuilder(editor.module);
    if (!builder) throw std::logic_error("没有“" + std::string(editor.module) + "”的条件编辑器。");
    int max_count = 0;
    if (text && editor.kind == EntryKind::kApplicationCount)
      max_count = text::ParseDecimal<int>(text::Trim(text->ToUtf8())).value_or(0);
    if (host && host->icon) QApplication::setWindowIcon(*host->icon);
    const HostBetList bets(host);
    TRowConditionForm form(*builder, host ? host->main_window : nullptr, max_count);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.exec();
  });
}

}  // namespace kelto::editors
