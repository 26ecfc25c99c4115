#pragma once

#include <functional>
#include <string>

#include "common/file_dialogs.h"
#include "common/prompter.h"
#include "ui/help_page.h"

// What an editor asks of the desktop: message boxes (through a Prompter), open and save dialogs,
// and the help viewer. The GUI uses the real ones; tests hand in scripted answers.
namespace kelto::editors {

struct EditorServices {
  Prompter* prompter = nullptr;
  FileDialogs* files = nullptr;
  // False when no browser took the page; the editor then says where it is.
  std::function<bool(const std::string& page)> open_help = ui::OpenHelpPage;
};

}  // namespace kelto::editors
