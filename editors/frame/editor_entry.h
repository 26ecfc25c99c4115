#pragma once

#include <QApplication>
#include <QIcon>
#include <cstdint>
#include <string_view>

#include "common/host.h"
#include "common/module_contract.h"

// The body of every editor's module entry: take over the host's icon, show the editor modally over
// the host's window, free it and return its modal result. An error inside is reported naming
// `module` and the entry returns 0, as if the module were missing.
namespace kelto::editors {

template <typename Form>
std::int32_t RunEditorModally(std::string_view module, HostApplication* host) {
  if (!QApplication::instance()) return 0;
  return GuardEntry(module, [host]() -> std::int32_t {
    if (host && host->icon) QApplication::setWindowIcon(*host->icon);
    Form form(host ? host->main_window : nullptr);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    return form.exec();
  });
}

}  // namespace kelto::editors
