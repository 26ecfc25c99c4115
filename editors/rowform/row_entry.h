#pragma once

#include <QApplication>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/host.h"
#include "common/short_string.h"
#include "editors/frame/editor_entry.h"
#include "editors/rowform/row_condition_form.h"

// The body of a plain row's editor module: the row's form, run modally over the host's window.
namespace kelto::editors {

// `count`: the drawn issues handed to the 历史开奖 editor, which caps its count with it.
inline void RunRowEditor(HostApplication* host, std::string_view row_key,
                         const ShortString* count = nullptr) {
  if (!QApplication::instance()) return;
  const RowBuilder* builder = FindRowBuilder(row_key);
  if (!builder) return;
  try {
    if (host && host->icon) QApplication::setWindowIcon(*host->icon);
    int max_count = 0;
    if (count) {
      const std::string text = count->ToUtf8();
      if (!text.empty() && text.size() < 9 &&
          text.find_first_not_of("0123456789") == std::string::npos)
        max_count = std::stoi(text);
    }
    TRowConditionForm form(*builder, host ? host->main_window : nullptr, max_count);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.exec();
  } catch (...) {
  }
}

}  // namespace kelto::editors
