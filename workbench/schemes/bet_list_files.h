#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/file_dialogs.h"
#include "common/prompter.h"
#include "workbench/schemes/print_layout.h"
#include "workbench/selection/number_selection.h"

// The bet list's file commands as the window calls them, dialogs included: "调出投注方案",
// "添加投注方案", "保存投注方案", "输出文本", and the checks before printing. Each works on the
// selection model; the window redraws afterwards.
namespace kelto::schemes {

inline constexpr const char* kPdfFilters = "PDF文件(*.pdf)";

class BetListFiles {
 public:
  BetListFiles(NumberSelection& selection, Prompter& prompter, FileDialogs& paths)
      : selection_(selection), prompter_(prompter), paths_(paths) {}

  // Replaces the bet list with a scheme file's bets, sorted without repeats, and makes them ready
  // to filter.
  void Open();
  // Adds a scheme file's bets after the list's last, in file order.
  void Append();
  // Writes the bet list as a scheme file. The file written, for the caller's status line; nullopt
  // when nothing was written (refused, cancelled, declined or failed, the user told why).
  std::optional<std::filesystem::path> Save();
  // Writes the text report (SaveBetListText); the file written, as Save.
  std::optional<std::filesystem::path> SaveText();

  // Before a print job: false when there is nothing to print, or no printer (the text report is
  // then offered in its place). True when the caller should print.
  bool PreparePrint(PrinterEnquiry enquiry);
  // The file a PDF of the printed page goes to; nullopt when the list is empty or the dialog was
  // cancelled.
  std::optional<std::filesystem::path> AskPdfPath();

  // The printed page's four heading lines.
  std::vector<std::string> Headings() const;

 private:
  std::string BetType() const;

  NumberSelection& selection_;
  Prompter& prompter_;
  FileDialogs& paths_;
};

}  // namespace kelto::schemes
