#pragma once

#include <QWidget>
#include <filesystem>
#include <vector>

#include "common/prompter.h"
#include "validation/core/report_pages.h"

class QLabel;
class QPushButton;
class QTextBrowser;

// The report as the validation window shows it: the written page itself when it is small, else
// pages of draw tables under the statistics, with a way to the whole page in the desktop's browser.
namespace kelto::validation {

class ReportPanel : public QWidget {
 public:
  // `prompter` tells the user when no browser takes the whole report.
  explicit ReportPanel(Prompter* prompter = nullptr, QWidget* parent = nullptr);

  void ShowReport(const std::filesystem::path& file, const ReportIndex& index);
  void Clear();

  int page_count() const { return static_cast<int>(pages_.size()); }
  int page() const { return page_; }
  void ShowPage(int page);

 private:
  void OpenInBrowser();

  Prompter* prompter_;
  QTextBrowser* browser_;
  QPushButton* previous_;
  QPushButton* next_;
  QPushButton* open_;
  QLabel* page_label_;
  std::filesystem::path file_;
  ReportIndex index_;
  std::vector<ReportPage> pages_;
  int page_ = 0;
};

}  // namespace kelto::validation
