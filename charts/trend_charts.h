#pragma once

#include <QString>
#include <QWidget>

#include "statistics/draw_statistics.h"

class QBarSeries;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

// The charts beside the trend grid: 和值, 跨度 and AC值 of each draw of the window as lines, and
// how often each digit came at each position as bars. The four charts are one picture when saved.
namespace kelto::charts {

class TrendCharts : public QWidget {
 public:
  explicit TrendCharts(QWidget* parent = nullptr);

  void Show(const stats::DrawStatistics& stats);

  QChart* line_chart(int i) const;  // 0 和值, 1 跨度, 2 AC值
  QChart* bar_chart() const;

 private:
  // The series and axes are made once; showing another window only replaces their data.
  QChartView* line_views_[3] = {};
  QLineSeries* lines_[3] = {};
  QValueAxis* line_x_[3] = {};
  QChartView* bar_view_ = nullptr;
  QBarSeries* bars_ = nullptr;
  QValueAxis* bar_y_ = nullptr;
};

}  // namespace kelto::charts
