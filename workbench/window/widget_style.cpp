/*
 * Draws shared button states for the panels. A chosen digit gets red bold text. A picture comes
 * from the Images folder, and a caption is shown instead when the file is missing or fails to
 * load.
 */
#include "workbench/window/widget_style.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>
#include <filesystem>

#include "common/program_folder.h"

namespace kelto {

void MarkChosen(QAbstractButton* button, bool chosen) {
  QFont font = button->font();
  font.setBold(chosen);
  button->setFont(font);
  button->setStyleSheet(chosen ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

void ShowPicture(QAbstractButton* button, std::string_view file, const QString& fallback) {
  const std::filesystem::path path = ProgramFolder() / "Images" / std::string(file);
  QPixmap picture;
  if (std::filesystem::exists(path) && picture.load(QString::fromStdString(path.string()))) {
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    // Clearing the caption leaves the picture alone on the button.
    button->setText({});
  } else {
    button->setIcon({});
    button->setText(fallback);
  }
}

}  // namespace kelto
