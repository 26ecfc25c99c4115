#pragma once

#include <string_view>

// Opening a page of the help: the HTML file of that name under the program folder's Help/, in the
// desktop's browser. The workbench, the editors and the other plug-ins all open help this way.
namespace kelto::ui {

// False when no browser took the page (no desktop, or none installed): the caller then says where
// the page is.
bool OpenHelpPage(std::string_view page);

}  // namespace kelto::ui
