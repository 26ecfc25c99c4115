/*
 * Shows, indicator by indicator, how the bets split over each value beside how the draws of the
 * chosen window split, and reports the count of kept draws when a counter is given. One
 * constructor reads the draw database and the other takes a history directly. Build must run
 * before Recompute, which writes into the tables and labels Build creates. After that, each change
 * of the window chooser reruns Recompute, which rebuilds comparison_ and refills every table.
 */
#include "charts/compare_form.h"

#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "charts/chart_common.h"
#include "charts/sortable_table.h"
#include "statistics/draw_statistics.h"
#include "statistics/statistics_text.h"

namespace kelto::charts {

TCompareForm::TCompareForm(QWidget* parent, std::vector<std::string> bets,
                           stats::KeptDrawsCounter counter)
    : TCompareForm(parent, std::move(bets), LoadDrawnHistory(), std::move(counter)) {}

TCompareForm::TCompareForm(QWidget* parent, std::vector<std::string> bets, DrawHistory history,
                           stats::KeptDrawsCounter counter)
    : QDialog(parent),
      bets_(std::move(bets)),
      history_(std::move(history)),
      counter_(std::move(counter)) {
  Build();
  // First fill with the chooser's initial window; the connect in Build only catches later changes.
  Recompute();
}

void TCompareForm::Build() {
  setWindowTitle(QStringLiteral("数据对比"));
  setObjectName("TCompareForm");
  resize(820, 640);

  const WindowBar bar = NewWindowBar(this, QStringLiteral("对比期数:"));
  QHBoxLayout* top = bar.layout;
  window_choice_ = bar.choice;
  summary_ = bar.summary;
  AddCloseButton(this, top);

  kept_ = new QLabel(this);
  kept_->setObjectName("kept");

  const QStringList headers = {QStringLiteral("值"),       QStringLiteral("投注注数"),
                               QStringLiteral("投注占比"), QStringLiteral("开奖次数"),
                               QStringLiteral("开奖占比"), QStringLiteral("占比差")};
  tabs_ = NewIndicatorTabs(this, headers, tables_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(kept_);
  layout->addWidget(tabs_, 1);

  connect(window_choice_, &QComboBox::currentIndexChanged, this, [this] { Recompute(); });
}

void TCompareForm::Recompute() {
  // The count of kept draws runs the validation over the window, which takes a moment on all draws.
  struct WaitCursor {
    explicit WaitCursor(bool enabled) : on(enabled) {
      if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() {
      if (on) QApplication::restoreOverrideCursor();
    }
    bool on;
  } wait(static_cast<bool>(counter_));
  const stats::DrawStatistics stats =
      stats::DrawStatistics::Compute(history_, ChosenWindow(window_choice_));
  comparison_ = stats::CompareBets(bets_, history_, stats, counter_);

  // tables_ was built in the order of stats::Indicators(), and indicators[t] is read at the same
  // position, so the two lists pair up by index.
  for (std::size_t t = 0; t < tables_.size(); ++t) {
    std::vector<std::vector<Cell>> rows;
    const stats::ComparedIndicator& indicator = comparison_.indicators[t];
    for (std::size_t v = 0; v < indicator.rows.size(); ++v) {
      const stats::ComparedValue& c = indicator.rows[v];
      const double gap = c.bet_share - c.draw_share;
      // The value column is keyed by its row index v, so sorting that column brings back model
      // order. The gap is keyed by its signed number: a bet share of 0.30 against a draw share of
      // 0.25 gives 0.05, shown with a leading "+", while zero and negative gaps get no added sign.
      rows.push_back({{QString::fromStdString(c.value), static_cast<double>(v)},
                      {QString::number(c.bets), static_cast<double>(c.bets)},
                      {QString::fromStdString(stats::PercentText(c.bet_share)), c.bet_share},
                      {QString::number(c.draws), static_cast<double>(c.draws)},
                      {QString::fromStdString(stats::PercentText(c.draw_share)), c.draw_share},
                      {(gap > 0 ? QStringLiteral("+") : QString()) +
                           QString::fromStdString(stats::PercentText(gap)),
                       gap}});
    }
    FillTable(tables_[t], rows);
  }

  // Uses the number of draws the comparison actually covered, which can be below the chosen window
  // when the history is shorter.
  summary_->setText(
      QStringLiteral("投注%1注，对比最近%2期开奖").arg(comparison_.bets).arg(comparison_.draws));
  // Three cases: no counter ran, the counter gave a reason it could not count, or it gave the
  // checked and kept counts.
  if (!comparison_.kept) {
    kept_->setText(QStringLiteral("全对期数：未计算。"));
  } else if (!comparison_.kept->unavailable.empty()) {
    kept_->setText(QStringLiteral("全对期数：") +
                   QString::fromStdString(comparison_.kept->unavailable));
  } else {
    kept_->setText(QStringLiteral("按当前过滤设置，这%1期中有%2期的开奖号会被保留（全对）。")
                       .arg(comparison_.kept->checked)
                       .arg(comparison_.kept->kept));
  }
}

}  // namespace kelto::charts
