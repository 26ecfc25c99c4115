/*
 * Shows a validation report in a text browser with a pager beneath it. ShowReport plans pages from
 * the report's index and reads one page of HTML from the file at a time. When the index says the
 * report fits whole, the pager and the open-in-browser button are hidden. Clear returns the panel
 * to empty, with no pages.
 */
#include "validation/sBackCheck/report_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "ui/help_page.h"

namespace kelto::validation {

ReportPanel::ReportPanel(Prompter* prompter, QWidget* parent)
    : QWidget(parent), prompter_(prompter) {
  browser_ = new QTextBrowser;
  browser_->setObjectName("reportBrowser");
  // Links in the report are not followed inside the viewer.
  browser_->setOpenLinks(false);
  // The report marks its draw cell ("2024003-912") nowrap, an attribute the viewer's HTML engine
  // does not act on; this rule does the same for the cells that carry it. The report's bytes stay
  // as written.
  browser_->document()->setDefaultStyleSheet(QStringLiteral("td[nowrap] { white-space: nowrap; }"));
  previous_ = new QPushButton(QStringLiteral("上一页"));
  previous_->setObjectName("previousPage");
  next_ = new QPushButton(QStringLiteral("下一页"));
  next_->setObjectName("nextPage");
  page_label_ = new QLabel;
  page_label_->setObjectName("pageLabel");
  open_ = new QPushButton(QStringLiteral("在浏览器中查看完整报告"));
  open_->setObjectName("openInBrowser");

  auto* pager = new QHBoxLayout;
  pager->addWidget(previous_);
  pager->addWidget(page_label_);
  pager->addWidget(next_);
  pager->addStretch();
  pager->addWidget(open_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_, 1);
  layout->addLayout(pager);

  connect(previous_, &QPushButton::clicked, this, [this] { ShowPage(page_ - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { ShowPage(page_ + 1); });
  connect(open_, &QPushButton::clicked, this, &ReportPanel::OpenInBrowser);
  Clear();
}

void ReportPanel::Clear() {
  browser_->clear();
  pages_.clear();
  page_ = 0;
  // Clear always hides the pager; ShowReport decides afresh whether it is needed.
  for (QWidget* w : {static_cast<QWidget*>(previous_), static_cast<QWidget*>(next_),
                     static_cast<QWidget*>(page_label_), static_cast<QWidget*>(open_)})
    w->setVisible(false);
}

void ReportPanel::ShowReport(const std::filesystem::path& file, const ReportIndex& index) {
  Clear();
  file_ = file;
  index_ = index;
  pages_ = PlanPages(index_);
  // When ShownWhole holds, paged is false, so the pager stays hidden and only the first page is
  // shown.
  const bool paged = !ShownWhole(index_);
  for (QWidget* w : {static_cast<QWidget*>(previous_), static_cast<QWidget*>(next_),
                     static_cast<QWidget*>(page_label_), static_cast<QWidget*>(open_)})
    w->setVisible(paged);
  ShowPage(0);
}

void ReportPanel::ShowPage(int page) {
  // Out-of-range requests do nothing: previous on the first page, next on the last, or any page
  // while pages_ is empty after Clear.
  if (page < 0 || page >= page_count()) return;
  page_ = page;
  std::string html;
  // A failed read shows a message in place of the page, but page_ and the pager still move to the
  // requested page.
  if (ReadReportPage(file_, index_, pages_[page_], html))
    browser_->setHtml(QString::fromStdString(html));
  else
    browser_->setPlainText(QStringLiteral("无法读取验证结果文件。"));
  // The label counts from one: page_ 2 of 5 pages reads "第 3/5 页".
  page_label_->setText(QStringLiteral("第 %1/%2 页").arg(page_ + 1).arg(page_count()));
  previous_->setEnabled(page_ > 0);
  next_->setEnabled(page_ + 1 < page_count());
}

void ReportPanel::OpenInBrowser() {
  // Without a prompter, a failure to open the browser goes unreported.
  if (prompter_)
    ui::OpenInBrowserOrSay(file_, "验证报告", *prompter_);
  else
    ui::OpenInBrowser(file_);
}

}  // namespace kelto::validation
