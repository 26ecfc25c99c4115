/*
 * Shows, for the chosen window of draws, each indicator value's occurrences, share, current
 * omission and largest omission. Build makes the bar with its copy and close buttons and one tab
 * per indicator. Recompute reruns DrawStatistics over the same history whenever the chooser
 * changes and refills every table. Copying walks the current tab in its on-screen order through
 * RowOrder, so stats_ must stay the statistics that the tables were filled from.
 */
#include "charts/statistics_form.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "charts/chart_common.h"
#include "charts/sortable_table.h"
#include "statistics/statistics_text.h"

namespace kelto::charts {

TStatisticsForm::TStatisticsForm(QWidget* parent) : TStatisticsForm(parent, LoadDrawnHistory()) {}

TStatisticsForm::TStatisticsForm(QWidget* parent, DrawHistory history)
    : QDialog(parent), history_(std::move(history)) {
  Build();
  Recompute();
}

void TStatisticsForm::Build() {
  setWindowTitle(QStringLiteral("历史数据统计"));
  setObjectName("TStatisticsForm");
  resize(760, 640);

  const WindowBar bar = NewWindowBar(this, QStringLiteral("统计期数:"));
  QHBoxLayout* top = bar.layout;
  window_choice_ = bar.choice;
  summary_ = bar.summary;
  auto* copy = new QPushButton(QStringLiteral("复制"), this);
  copy->setObjectName("copyButton");
  copy->setToolTip(QStringLiteral("把当前表格按显示的顺序复制为文本"));
  top->addWidget(copy);
  AddCloseButton(this, top);

  QStringList headers;
  for (const char* caption : stats::IndicatorColumns()) headers << QString::fromUtf8(caption);
  tabs_ = NewIndicatorTabs(this, headers, tables_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(tabs_, 1);

  connect(window_choice_, &QComboBox::currentIndexChanged, this, [this] { Recompute(); });
  connect(copy, &QPushButton::clicked, this, [this] {
    QString text;
    // Each line, the last one included, ends in a newline.
    for (const std::string& line : CurrentTableLines()) text += QString::fromStdString(line) + '\n';
    QApplication::clipboard()->setText(text);
  });
}

void TStatisticsForm::Recompute() {
  stats_ = stats::DrawStatistics::Compute(history_, ChosenWindow(window_choice_));
  for (std::size_t t = 0; t < tables_.size(); ++t) {
    std::vector<std::vector<Cell>> rows;
    // tables_[t] and stats_.tables()[t] are matched by position, both in indicator order.
    const stats::IndicatorTable& table = stats_.tables()[t];
    for (std::size_t v = 0; v < table.rows.size(); ++v) {
      const stats::ValueFigures& f = table.rows[v].figures;
      rows.push_back(
          {{QString::fromStdString(table.rows[v].value), static_cast<double>(v)},
           {QString::number(f.occurrences), static_cast<double>(f.occurrences)},
           {QString::fromStdString(stats::PercentText(f.share)), f.share},
           {QString::number(f.current_omission), static_cast<double>(f.current_omission)},
           {QString::number(f.largest_omission), static_cast<double>(f.largest_omission)}});
    }
    FillTable(tables_[t], rows);
  }
  // stats_.draws() is the number actually counted, so with "all" chosen it shows the real total.
  summary_->setText(history_.empty() ? QStringLiteral("没有开奖数据")
                                     : QStringLiteral("统计最近%1期").arg(stats_.draws()));
}

std::vector<std::string> TStatisticsForm::CurrentTableLines() const {
  const int tab = tabs_->currentIndex();
  // currentIndex is -1 when the tab widget has no tabs; then there is nothing to copy.
  if (tab < 0) return {};
  const std::vector<std::size_t> order = RowOrder(tables_[static_cast<std::size_t>(tab)]);
  // order holds model indices into the statistics table, top to bottom as displayed.
  return stats::IndicatorTableLines(stats_.tables()[static_cast<std::size_t>(tab)], order);
}

}  // namespace kelto::charts
