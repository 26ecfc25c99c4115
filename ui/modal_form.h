#pragma once

#include <QApplication>
#include <QIcon>
#include <cstdint>
#include <string_view>
#include <utility>

#include "common/host.h"
#include "common/module_contract.h"
#include "ui/screen_fit.h"

// The body of a module entry that shows one form: take over the host's icon, show the form modally
// over the host's window, sized to fit the screen, free it and return its modal result. An error
// inside is reported naming `module` and the entry returns 0, as if the module were missing.
namespace kelto::ui {

template <typename Form, typename... Args>
std::int32_t RunFormModally(std::string_view module, HostApplication* host, Args&&... args) {
  if (!QApplication::instance()) return 0;
  return GuardEntry(module, [&]() -> std::int32_t {
    if (host && host->icon) QApplication::setWindowIcon(*host->icon);
    Form form(host ? host->main_window : nullptr, std::forward<Args>(args)...);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    FitToScreen(&form);
    return form.exec();
  });
}

}  // namespace kelto::ui
