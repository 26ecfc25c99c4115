#pragma once

#include <QApplication>
#include <QIcon>
#include <cstdint>

#include "common/host.h"

// The body of every editor's module entry: take over the host's icon, show the editor modally over
// the host's window, free it and return its modal result. No exception leaves the module.
namespace kelto::editors {

template <typename Form>
std::int32_t RunEditorModally(HostApplication* host) {
  if (!QApplication::instance()) return 0;
  try {
    if (host && host->icon) QApplication::setWindowIcon(*host->icon);
    Form form(host ? host->main_window : nullptr);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    return form.exec();
  } catch (...) {
    return 0;
  }
}

}  // namespace kelto::editors
#define KELTO_EDITOR_ENTRY extern "C" __attribute__((visibility("default")))
