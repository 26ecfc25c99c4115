/*
 * A chart view that builds a fresh QChart on every Show. The cumulative balance is drawn against
 * the left axis, and each draw's cost and winnings against the right axis. All three series run
 * along a one-based draw index on the bottom axis. The constructor shows an empty chart, so the
 * view always has one.
 */
#include "validation/sBackTest/balance_chart.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>
#include <algorithm>

namespace kelto::backtest {
namespace {

QLineSeries* Series(const QString& name, const QColor& color, qreal width) {
  auto* series = new QLineSeries;
  series->setName(name);
  QPen pen(color);
  pen.setWidthF(width);
  series->setPen(pen);
  return series;
}

}  // namespace

BalanceChart::BalanceChart(QWidget* parent) : QChartView(parent) {
  setRenderHint(QPainter::Antialiasing);
  setMinimumHeight(260);
  Show({}, false);
}

void BalanceChart::Show(const std::vector<DrawRow>& draws, bool partial) {
  auto* chart = new QChart;
  chart->setTitle(partial ? QStringLiteral("累计盈亏（已取消，部分结果）")
                          : QStringLiteral("累计盈亏"));
  chart->legend()->setAlignment(Qt::AlignBottom);
  QLineSeries* balance = Series(QStringLiteral("累计盈亏（元）"), QColor(200, 30, 30), 2);
  QLineSeries* cost = Series(QStringLiteral("每期投入（元）"), QColor(90, 90, 90), 1);
  QLineSeries* won = Series(QStringLiteral("每期奖金（元）"), QColor(20, 120, 200), 1);
  // low and high start at zero, so the balance axis always includes zero: balances from -50 to -10
  // give a range of -50 to 0.
  qreal low = 0, high = 0, per_draw = 0;
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const qreal x = static_cast<qreal>(i + 1);
    balance->append(x, static_cast<qreal>(draws[i].balance));
    cost->append(x, static_cast<qreal>(draws[i].cost));
    won->append(x, static_cast<qreal>(draws[i].won));
    low = std::min(low, static_cast<qreal>(draws[i].balance));
    high = std::max(high, static_cast<qreal>(draws[i].balance));
    // per_draw is the largest cost or winnings of any single draw, and it scales the right axis.
    per_draw =
        std::max({per_draw, static_cast<qreal>(draws[i].cost), static_cast<qreal>(draws[i].won)});
  }
  for (QLineSeries* s : {balance, cost, won}) chart->addSeries(s);

  auto* draws_axis = new QValueAxis;
  draws_axis->setTitleText(QStringLiteral("期（由远及近）"));
  draws_axis->setLabelFormat("%d");
  // With no draws the axis runs from 0 to 1; with five draws it runs from 1 to 5.
  draws_axis->setRange(draws.empty() ? 0 : 1, std::max<qreal>(1, draws.size()));
  auto* balance_axis = new QValueAxis;
  balance_axis->setTitleText(QStringLiteral("累计盈亏"));
  balance_axis->setLabelFormat("%.0f");
  // When every balance is the same, such as all zero, the range becomes 0 to 1 rather than a
  // zero-width range.
  balance_axis->setRange(low, high > low ? high : low + 1);
  balance_axis->applyNiceNumbers();
  auto* draw_axis = new QValueAxis;
  draw_axis->setTitleText(QStringLiteral("每期投入 / 奖金"));
  draw_axis->setLabelFormat("%.0f");
  // Example: a largest draw of 200 gives 220 before applyNiceNumbers rounds it.
  draw_axis->setRange(0, per_draw > 0 ? per_draw * 1.1 : 1);  // room above the tallest draw
  draw_axis->applyNiceNumbers();
  chart->addAxis(draws_axis, Qt::AlignBottom);
  chart->addAxis(balance_axis, Qt::AlignLeft);
  chart->addAxis(draw_axis, Qt::AlignRight);
  for (QLineSeries* s : {balance, cost, won}) s->attachAxis(draws_axis);
  balance->attachAxis(balance_axis);
  cost->attachAxis(draw_axis);
  won->attachAxis(draw_axis);

  QChart* old = this->chart();
  setChart(chart);
  // QChartView::setChart gives up ownership of the previous chart, so it is deleted here once the
  // new one is in place.
  delete old;
}

}  // namespace kelto::backtest
