#pragma once

#include <string>
#include <vector>

class QApplication;
class QWidget;
class QIcon;

// What the host hands every module entry as its first argument: the process's application object,
// the window that owns the module's modal dialogs, and the icon the dialogs carry, so that they
// belong to the host's taskbar entry and are modal over the host's windows.
namespace kelto {

struct HostApplication {
  QApplication* application = nullptr;
  QWidget* main_window = nullptr;  // may be null (the launcher before the workbench shows)
  const QIcon* icon = nullptr;     // may be null
  // The workbench's current bet list, which the filter editors' previews count; it stays the
  // host's and lives as long as the host. May be null (no list at hand).
  const std::vector<std::string>* bets = nullptr;
};

}  // namespace kelto
