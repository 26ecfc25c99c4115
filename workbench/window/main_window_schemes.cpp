// The workbench's side of scheme files and printing: the printer, and a redraw after each command
// of the bet-list files model. The file dialogs are the window's own.
#include "workbench/printing/bet_list_printer.h"
#include "workbench/schemes/bet_list_files.h"
#include "workbench/window/main_window.h"

namespace kelto {

// Each command builds a fresh BetListFiles over the window's selection, prompter and file dialogs,
// so nothing carries over between commands. Render follows even when the open was cancelled.
void TKelto3DMianFrm::OpenScheme() {
  schemes::BetListFiles scheme_files(selection_, prompter_, files_);
  scheme_files.Open();
  Render();
}

void TKelto3DMianFrm::AppendScheme() {
  schemes::BetListFiles scheme_files(selection_, prompter_, files_);
  scheme_files.Append();
  Render();
}

void TKelto3DMianFrm::SaveScheme() {
  schemes::BetListFiles scheme_files(selection_, prompter_, files_);
  // An empty result means nothing was saved, and the status line is left as it was.
  if (const auto saved = scheme_files.Save()) ShowStatus(SavedFileNotice("方案", saved->string()));
}

void TKelto3DMianFrm::SaveBetListText() {
  schemes::BetListFiles scheme_files(selection_, prompter_, files_);
  if (const auto saved = scheme_files.SaveText())
    ShowStatus(SavedFileNotice("投注清单", saved->string()));
}

void TKelto3DMianFrm::PrintBets() {
  schemes::BetListFiles scheme_files(selection_, prompter_, files_);
  // PreparePrint is given the current printer list. A false result stops before anything is sent
  // to the printer.
  if (!scheme_files.PreparePrint(EnquirePrinters())) return;
  if (!PrintBetListOnDefaultPrinter(scheme_files.Headings(), selection_.bet_list())) {
    prompter_.Tell("打印失败", kSystemTitle, PromptIcon::kError);
  }
}

void TKelto3DMianFrm::PreviewPrint() {
  schemes::BetListFiles scheme_files(selection_, prompter_, files_);
  // Previewing only checks that there are bets to print. No printer list is enquired.
  if (!schemes::CheckBetsToPrint(selection_.bet_list(), prompter_)) return;
  PreviewBetList(this, scheme_files.Headings(), selection_.bet_list());
}

void TKelto3DMianFrm::PrintToPdf() {
  schemes::BetListFiles scheme_files(selection_, prompter_, files_);
  const std::optional<std::filesystem::path> path = scheme_files.AskPdfPath();
  // A cancelled path choice returns quietly, without a message.
  if (!path) return;
  std::string error;
  if (!PrintBetListToPdf(*path, scheme_files.Headings(), selection_.bet_list(), &error)) {
    prompter_.Tell(error, kApplicationTitle, PromptIcon::kError);
    return;
  }
  ShowStatus(SavedFileNotice("PDF", path->string()));
}

}  // namespace kelto
