/*
 * Runs the bet list's file and print commands. Each one asks for a path through `paths_`, hands
 * the work to the scheme, text-report and print-layout functions, and puts any resulting list back
 * into `selection_`. Messages go through `prompter_`, and a nullopt or false return means nothing
 * changed or nothing should follow.
 */
#include "workbench/schemes/bet_list_files.h"

#include "workbench/schemes/scheme_commands.h"
#include "workbench/schemes/text_report.h"

namespace kelto::schemes {

void BetListFiles::Open() {
  const std::optional<std::string> path =
      paths_.AskOpenPath("调出投注方案", SchemeFolder().string(), kSchemeFilters);
  if (!path) return;
  std::optional<BetList> bets = OpenScheme(*path, prompter_);
  if (!bets) return;
  selection_.SetBets(std::move(*bets));
  // Only a freshly opened list is made ready to filter; Append leaves that state as it was.
  selection_.EnableFilter();
}

void BetListFiles::Append() {
  const std::optional<std::string> path =
      paths_.AskOpenPath("添加投注方案", SchemeFolder().string(), kSchemeFilters);
  if (!path) return;
  std::optional<BetList> bets = AppendScheme(*path, selection_.bet_list(), prompter_);
  if (!bets) return;
  selection_.SetBets(std::move(*bets));
}

std::optional<std::filesystem::path> BetListFiles::Save() {
  // The empty-list check comes before the dialog, so the user is never asked for a path that would
  // not be written.
  if (!CheckSchemeToSave(selection_.bet_list(), prompter_)) return std::nullopt;
  const std::optional<std::string> path = paths_.AskSavePath(
      "保存投注方案", SchemeFolder().string(),
      SchemeFileName(selection_.issue(), selection_.bet_type()), kSchemeFilters, {});
  if (!path || !SaveScheme(*path, selection_.bet_list(), prompter_)) return std::nullopt;
  return std::filesystem::path(*path);
}

std::optional<std::filesystem::path> BetListFiles::SaveText() {
  const std::string type = BetType();
  const std::optional<std::string> path =
      paths_.AskSavePath("输出文本", SchemeFolder().string(),
                         TextReportFileName(selection_.issue(), type), kTextReportFilters, {});
  if (!path ||
      !WriteTextReport(*path, TextReportLines(selection_.issue(), type, selection_.bet_list()),
                       prompter_))
    return std::nullopt;
  return std::filesystem::path(*path);
}

bool BetListFiles::PreparePrint(PrinterEnquiry enquiry) {
  if (!CheckBetsToPrint(selection_.bet_list(), prompter_)) return false;
  if (enquiry == PrinterEnquiry::kFound) return true;
  // Both kNone and kFailed end here: the text report is offered, and whatever SaveText gives,
  // printing does not go ahead.
  if (AskForTextReport(enquiry, prompter_)) SaveText();
  return false;
}

std::optional<std::filesystem::path> BetListFiles::AskPdfPath() {
  if (!CheckBetsToPrint(selection_.bet_list(), prompter_)) return std::nullopt;
  std::string name = TextReportFileName(selection_.issue(), BetType());
  // TextReportFileName always ends in ".txt", so its last four bytes become ".pdf" and the rest of
  // the name matches the text report's.
  name.replace(name.size() - 4, 4, ".pdf");
  std::optional<std::string> path =
      paths_.AskSavePath("打印到PDF", SchemeFolder().string(), name, kPdfFilters, {});
  if (!path) return std::nullopt;
  return std::filesystem::path(*path);
}

std::vector<std::string> BetListFiles::Headings() const {
  return ReportHeadings(selection_.issue(), BetType());
}

std::string BetListFiles::BetType() const {
  return BetTypeText(selection_.direct_radio(), selection_.group_type_index());
}

}  // namespace kelto::schemes
