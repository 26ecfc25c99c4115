/*
 * Builds a stack of four charts for one DrawStatistics: three line charts, one for each entry of
 * kLines, and a bar chart of digit occurrences by position. The constructor makes every chart,
 * series and axis once and keeps the series and the axes whose ranges change. Show then only
 * replaces points and bar sets and rescales those axes, so it can run again for each new window.
 */
#include "charts/trend_charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPainter>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace kelto::charts {
namespace {

struct LineSpec {
  const char* title;
  int low, high;  // the indicator's range, the vertical axis
  // A captureless lambda converts to this function pointer, which picks the plotted figure out of
  // a trend row.
  int (*value)(const stats::TrendRow&);
};

// Entry i pairs with names[i] and with the tick count chosen for index i in the constructor.
const LineSpec kLines[3] = {
    {"和值走势", 0, 27, [](const stats::TrendRow& r) { return r.sum; }},
    {"跨度走势", 0, 9, [](const stats::TrendRow& r) { return r.span; }},
    {"AC值走势", 1, 3, [](const stats::TrendRow& r) { return r.ac; }},
};

QChart* NewChart(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->legend()->hide();
  chart->setMargins(QMargins(4, 2, 4, 2));
  chart->setBackgroundRoundness(0);
  return chart;
}

QChartView* NewView(QChart* chart, const char* name, QWidget* parent) {
  auto* view = new QChartView(chart, parent);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  // Four charts stacked must leave the window inside a 1024x700 screen with its title bar.
  view->setMinimumHeight(120);
  return view;
}

}  // namespace

TrendCharts::TrendCharts(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  const char* names[3] = {"sumChart", "spanChart", "acChart"};
  for (int i = 0; i < 3; ++i) {
    QChart* chart = NewChart(QString::fromUtf8(kLines[i].title));
    lines_[i] = new QLineSeries;
    chart->addSeries(lines_[i]);
    line_x_[i] = new QValueAxis;
    line_x_[i]->setLabelFormat("%d");
    auto* y = new QValueAxis;
    y->setRange(kLines[i].low, kLines[i].high);
    y->setLabelFormat("%d");
    // The tick counts fall on whole numbers: 0..27 with 4 ticks gives 0, 9, 18, 27; 0..9 gives 0,
    // 3, 6, 9; and the third chart's 1..3 with 3 ticks gives 1, 2, 3.
    y->setTickCount(i == 2 ? 3 : 4);
    chart->addAxis(line_x_[i], Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    lines_[i]->attachAxis(line_x_[i]);
    lines_[i]->attachAxis(y);
    line_views_[i] = NewView(chart, names[i], this);
    // The line charts stretch 2 each and the bar chart 3, so the bar chart gets 3 of 9 shares of
    // the height.
    layout->addWidget(line_views_[i], 2);
  }

  QChart* chart = NewChart(QStringLiteral("号码出现次数"));
  chart->legend()->show();
  chart->legend()->setAlignment(Qt::AlignBottom);
  bars_ = new QBarSeries;
  chart->addSeries(bars_);
  auto* x = new QBarCategoryAxis;
  for (int d = 0; d < 10; ++d) x->append(QString::number(d));
  bar_y_ = new QValueAxis;
  bar_y_->setLabelFormat("%d");
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(bar_y_, Qt::AlignLeft);
  bars_->attachAxis(x);
  bars_->attachAxis(bar_y_);
  bar_view_ = NewView(chart, "digitChart", this);
  layout->addWidget(bar_view_, 3);
}

QChart* TrendCharts::line_chart(int i) const { return line_views_[i]->chart(); }
QChart* TrendCharts::bar_chart() const { return bar_view_->chart(); }

void TrendCharts::Show(const stats::DrawStatistics& stats) {
  const int draws = static_cast<int>(stats.draws());
  for (int i = 0; i < 3; ++i) {
    QList<QPointF> points;
    points.reserve(draws);
    // Points are numbered from 1 in the order of stats.rows(), one per counted draw.
    for (int r = 0; r < draws; ++r)
      points.append(QPointF(r + 1, kLines[i].value(stats.rows()[static_cast<std::size_t>(r)])));
    lines_[i]->replace(points);
    // The upper bound is at least 2, so zero or one draw never gives a one-point range from 1 to
    // 1.
    line_x_[i]->setRange(1, std::max(draws, 2));
  }

  // Clearing removes and deletes the previous window's bar sets before the new ones are appended.
  bars_->clear();
  const char* positions[3] = {"百位", "十位", "个位"};
  // Starting at 1 keeps the vertical range at least 0..1 when every count is zero.
  int most = 1;
  for (int g = 0; g < 3; ++g) {
    auto* set = new QBarSet(QString::fromUtf8(positions[g]));
    for (int d = 0; d < 10; ++d) {
      const int count = stats.digit(static_cast<stats::DigitGroup>(g), d).occurrences;
      *set << count;
      most = std::max(most, count);
    }
    bars_->append(set);
  }
  bar_y_->setRange(0, most);
  // Rounds the range outward to tidy tick values, for example a top of 37 becoming 40.
  bar_y_->applyNiceNumbers();
}

}  // namespace kelto::charts
