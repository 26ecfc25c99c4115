/*
 * Opens local files as file URLs through a replaceable opener held in a function-local static,
 * falling back to QDesktopServices while that opener is empty. The "OrSay" forms tell the user
 * through the Prompter, giving the file's path, when no browser takes it.
 */
#include "ui/help_page.h"

#include <QDesktopServices>
#include <QString>
#include <string>
#include <utility>

#include "common/program_folder.h"

namespace kelto::ui {
namespace {

BrowserOpener& Opener() {
  static BrowserOpener opener;
  return opener;
}

}  // namespace

BrowserOpener SetBrowserOpener(BrowserOpener opener) {
  // std::exchange installs the new opener and returns the previous one, so the caller can put that
  // one back later.
  return std::exchange(Opener(), std::move(opener));
}

bool OpenInBrowser(const std::filesystem::path& file) {
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
  // An opener that has been set takes priority; an empty std::function tests false and sends the
  // URL to the desktop.
  return Opener() ? Opener()(url) : QDesktopServices::openUrl(url);
}

bool OpenHelpPage(std::string_view page) { return OpenInBrowser(HelpPagePath(page)); }

void OpenInBrowserOrSay(const std::filesystem::path& file, std::string_view what,
                        Prompter& prompter) {
  if (!OpenInBrowser(file)) SayNoBrowser(file, what, prompter);
}

void SayNoBrowser(const std::filesystem::path& file, std::string_view what, Prompter& prompter) {
  prompter.Tell("无法用浏览器打开" + std::string(what) + "，请直接打开这个文件：\n" + file.string(),
                kSystemTitle, PromptIcon::kInformation);
}

void OpenHelpPageOrSay(std::string_view page, Prompter& prompter) {
  OpenInBrowserOrSay(HelpPagePath(page), "帮助页面", prompter);
}

}  // namespace kelto::ui
