#pragma once

#include <QApplication>
#include <QIcon>
#include <utility>

#include "common/host.h"

// The body of a tool module's entry: take over the host's icon, show the form modally over the
// host's window, free it and return. No exception leaves the module.
namespace kelto::ui {

template <typename Form, typename... Args>
void RunFormModally(HostApplication* host, Args&&... args) {
  if (!QApplication::instance()) return;
  try {
    if (host && host->icon) QApplication::setWindowIcon(*host->icon);
    Form form(host ? host->main_window : nullptr, std::forward<Args>(args)...);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.exec();
  } catch (...) {
  }
}

}  // namespace kelto::ui

#define KELTO_MODULE_ENTRY extern "C" __attribute__((visibility("default")))
