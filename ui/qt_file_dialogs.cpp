/*
 * Asks for file paths with a QFileDialog built for each call from the caller's title, start folder
 * and name filter, which is destroyed when the call returns. Open mode needs an existing file,
 * while save mode takes any path. Both return nothing when the dialog is cancelled or yields an
 * empty path, and otherwise return the first selected file.
 */
#include "ui/qt_file_dialogs.h"

#include <QFileDialog>
#include <memory>

namespace kelto::ui {
namespace {

QString Qs(const std::string& s) { return QString::fromStdString(s); }

std::unique_ptr<QFileDialog> MakeDialog(QWidget* parent, const std::string& title,
                                        const std::string& start_dir, const std::string& filters) {
  auto dialog = std::make_unique<QFileDialog>(parent, Qs(title));
  dialog->setNameFilter(Qs(filters));
  // The default suffix comes from the filters first; AskSavePath replaces it when it is given an
  // explicit suffix.
  dialog->setDefaultSuffix(Qs(DefaultSuffixOfFilters(filters)));
  if (!start_dir.empty()) dialog->setDirectory(Qs(start_dir));
  return dialog;
}

std::optional<std::string> Run(QFileDialog& dialog) {
  // The list is checked for emptiness before first(), because first() on an empty list is not
  // allowed.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog.selectedFiles().first();
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

}  // namespace

std::optional<std::string> QtFileDialogs::AskOpenPath(const std::string& title,
                                                      const std::string& start_dir,
                                                      const std::string& filters) {
  std::unique_ptr<QFileDialog> dialog = MakeDialog(parent_, title, start_dir, filters);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  return Run(*dialog);
}

std::optional<std::string> QtFileDialogs::AskSavePath(const std::string& title,
                                                      const std::string& start_dir,
                                                      const std::string& default_name,
                                                      const std::string& filters,
                                                      const std::string& default_suffix) {
  std::unique_ptr<QFileDialog> dialog = MakeDialog(parent_, title, start_dir, filters);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  if (!default_suffix.empty()) dialog->setDefaultSuffix(Qs(default_suffix));
  // The caller decides what an existing file means (ask through the Prompter, or append).
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  // Prefills the name field inside the start folder.
  if (!default_name.empty()) dialog->selectFile(Qs(default_name));
  return Run(*dialog);
}

}  // namespace kelto::ui
