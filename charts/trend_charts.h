#pragma once

#include <QString>
#include <QWidget>

#include "statistics/draw_statistics.h"

class QChart;
class QChartView;

// The charts beside the trend grid: 和值, 跨度 and AC值 of each draw of the window as lines, and how
// often each digit came at each position as bars. The four charts are one picture when saved.
namespace kelto::charts {

class TrendCharts : public QWidget {
 public:
  explicit TrendCharts(QWidget* parent = nullptr);

  void Show(const stats::DrawStatistics& stats);
  // The four charts as one PNG picture; false when it cannot be written.
  bool SaveImage(const QString& path);

  QChart* line_chart(int i) const;  // 0 和值, 1 跨度, 2 AC值
  QChart* bar_chart() const;

 private:
  QChartView* line_views_[3] = {};
  QChartView* bar_view_ = nullptr;
};

}  // namespace kelto::charts
