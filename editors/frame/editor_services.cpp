/*
 * Implements the file choosers: QtFileChooser runs modal QFileDialogs built from a
 * FileDialogRequest, and ScriptedFileChooser answers from a queue for tests. Both return no path
 * on cancel.
 */
#include "editors/frame/editor_services.h"

#include <QFileDialog>

namespace kelto::editors {
namespace {

QString ToQt(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// An empty selection means the user chose nothing, so it maps to no path.
std::optional<std::filesystem::path> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return std::filesystem::path(path.toStdString());
}

// An empty folder leaves the dialog at its own starting directory. The caller owns the result;
// deleting it through the unique_ptr also detaches it from its parent.
QFileDialog* MakeDialog(QWidget* parent, const FileDialogRequest& request) {
  auto* dialog = new QFileDialog(parent);
  dialog->setNameFilter(QString::fromStdString(request.filter));
  dialog->setDefaultSuffix(QString::fromStdString(request.default_suffix));
  if (!request.folder.empty()) dialog->setDirectory(ToQt(request.folder));
  return dialog;
}

}  // namespace

std::optional<std::filesystem::path> QtFileChooser::ChooseSave(QWidget* parent,
                                                               const FileDialogRequest& request) {
  std::unique_ptr<QFileDialog> dialog(MakeDialog(parent, request));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  // One file may hold the entries of several editors, so saving into an existing file asks nothing.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->selectFile(QString::fromStdString(request.default_name));
  // A rejected dialog, or one with no selected file, yields no path.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(dialog->selectedFiles().first());
}

std::optional<std::filesystem::path> QtFileChooser::ChooseOpen(QWidget* parent,
                                                               const FileDialogRequest& request) {
  std::unique_ptr<QFileDialog> dialog(MakeDialog(parent, request));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  // ExistingFile accepts only a file that already exists.
  dialog->setFileMode(QFileDialog::ExistingFile);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(dialog->selectedFiles().first());
}

// Every request is recorded in order, whether or not an answer remains; once the queued answers
// run out, each call acts like a cancel.
std::optional<std::filesystem::path> ScriptedFileChooser::Next(const FileDialogRequest& r) {
  requests_.push_back(r);
  if (answers_.empty()) return std::nullopt;
  std::optional<std::filesystem::path> answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

std::optional<std::filesystem::path> ScriptedFileChooser::ChooseSave(QWidget*,
                                                                     const FileDialogRequest& r) {
  return Next(r);
}

std::optional<std::filesystem::path> ScriptedFileChooser::ChooseOpen(QWidget*,
                                                                     const FileDialogRequest& r) {
  return Next(r);
}

}  // namespace kelto::editors
