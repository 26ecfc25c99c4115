#include "ui/help_page.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "common/program_folder.h"

namespace kelto::ui {

bool OpenHelpPage(std::string_view page) {
  return QDesktopServices::openUrl(
      QUrl::fromLocalFile(QString::fromStdString(HelpPagePath(page).string())));
}

}  // namespace kelto::ui
