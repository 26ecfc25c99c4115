// The workbench's side of scheme files and printing: the file dialogs, the printer, and a redraw
// after each command of the bet-list files model.
#include <QFileDialog>

#include "workbench/printing/bet_list_printer.h"
#include "workbench/schemes/bet_list_files.h"
#include "workbench/window/main_window.h"

namespace kelto {
namespace {

QString Qs(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

// The first pattern's suffix ("txt" of "(方案文件).txt (*.txt)"), which a typed name without one
// receives.
QString DefaultSuffix(const std::string& filters) {
  const QString f = Qs(filters);
  const int star = f.indexOf(QStringLiteral("*."));
  if (star < 0) return {};
  int end = star + 2;
  while (end < f.size() && f[end].isLetterOrNumber()) ++end;
  return f.mid(star + 2, end - star - 2);
}

// The window's file dialogs for the scheme commands. Overwriting is asked by the commands
// themselves, so the save dialog does not ask too.
class DialogPaths : public schemes::PathAsker {
 public:
  explicit DialogPaths(QWidget* parent) : parent_(parent) {}
  std::optional<std::string> AskOpenPath(const std::string& title, const std::string& start_dir,
                                         const std::string& filters) override {
    return Run(QFileDialog::AcceptOpen, title, start_dir, {}, filters);
  }
  std::optional<std::string> AskSavePath(const std::string& title, const std::string& start_dir,
                                         const std::string& default_name,
                                         const std::string& filters) override {
    return Run(QFileDialog::AcceptSave, title, start_dir, default_name, filters);
  }

 private:
  std::optional<std::string> Run(QFileDialog::AcceptMode mode, const std::string& title,
                                 const std::string& start_dir, const std::string& name,
                                 const std::string& filters) {
    QFileDialog dialog(parent_, Qs(title), Qs(start_dir), Qs(filters));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(DefaultSuffix(filters));
    if (!name.empty()) dialog.selectFile(Qs(name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
  }

  QWidget* parent_;
};

}  // namespace

schemes::PathAsker& TKelto3DMianFrm::SchemePaths() {
  if (scheme_paths_) return *scheme_paths_;
  if (!dialog_paths_) dialog_paths_ = std::make_unique<DialogPaths>(this);
  return *dialog_paths_;
}

void TKelto3DMianFrm::OpenScheme() {
  schemes::BetListFiles files(selection_, prompter_, SchemePaths());
  files.Open();
  Render();
}

void TKelto3DMianFrm::AppendScheme() {
  schemes::BetListFiles files(selection_, prompter_, SchemePaths());
  files.Append();
  Render();
}

void TKelto3DMianFrm::SaveScheme() {
  schemes::BetListFiles files(selection_, prompter_, SchemePaths());
  files.Save();
}

void TKelto3DMianFrm::SaveBetListText() {
  schemes::BetListFiles files(selection_, prompter_, SchemePaths());
  files.SaveText();
}

void TKelto3DMianFrm::PrintBets() {
  schemes::BetListFiles files(selection_, prompter_, SchemePaths());
  if (!files.PreparePrint(EnquirePrinters())) return;
  if (!PrintBetListOnDefaultPrinter(files.Headings(), selection_.bets())) {
    prompter_.Tell("打印失败", kSystemTitle, PromptIcon::kError);
  }
}

void TKelto3DMianFrm::PreviewPrint() {
  schemes::BetListFiles files(selection_, prompter_, SchemePaths());
  if (!schemes::CheckBetsToPrint(selection_.bets(), prompter_)) return;
  PreviewBetList(this, files.Headings(), selection_.bets());
}

void TKelto3DMianFrm::PrintToPdf() {
  schemes::BetListFiles files(selection_, prompter_, SchemePaths());
  const std::optional<std::filesystem::path> path = files.AskPdfPath();
  if (!path) return;
  std::string error;
  if (!PrintBetListToPdf(*path, files.Headings(), selection_.bets(), &error)) {
    prompter_.Tell(error, kApplicationTitle, PromptIcon::kError);
  }
}

}  // namespace kelto
