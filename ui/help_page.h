#pragma once

#include <QUrl>
#include <filesystem>
#include <functional>
#include <string_view>

#include "common/prompter.h"

// Opening a local page in the desktop's browser: a page of the help (the HTML file of that name
// under the program folder's Help/) or a written report. The workbench, the editors and the other
// plug-ins all open pages this way, and all say the same when no browser takes one.
namespace kelto::ui {

// How a local page reaches the browser: QDesktopServices, unless a test put its own in place.
using BrowserOpener = std::function<bool(const QUrl& url)>;
// Returns the opener it replaces; an empty one restores the desktop's.
BrowserOpener SetBrowserOpener(BrowserOpener opener);

// False when no browser took the page (no desktop, or none installed).
bool OpenInBrowser(const std::filesystem::path& file);
bool OpenHelpPage(std::string_view page);

// Tells the user that no browser took `file` and where it is, naming it by `what` ("帮助页面",
// "验证报告"), as every command that opens a page does.
void SayNoBrowser(const std::filesystem::path& file, std::string_view what, Prompter& prompter);

// As above; when no browser takes the page, tells the user so and where the file is, naming it by
// `what` ("帮助页面", "验证报告").
void OpenInBrowserOrSay(const std::filesystem::path& file, std::string_view what,
                        Prompter& prompter);
void OpenHelpPageOrSay(std::string_view page, Prompter& prompter);

}  // namespace kelto::ui
