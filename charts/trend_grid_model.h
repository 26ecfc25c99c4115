#pragma once

#include <QAbstractTableModel>

#include "statistics/draw_statistics.h"

// The trend grid: a row per draw of the window (oldest at the top), the issue, the result, and for
// each digit group ten cells holding the drawn digit or the digit's omission; under the draws the
// four summary rows 出现次数, 平均遗漏, 最大遗漏, 当前遗漏.
namespace kelto::charts {

class TrendGridModel : public QAbstractTableModel {
 public:
  static constexpr int kFirstDigitColumn = 2;
  static constexpr int kSummaryRows = 4;

  explicit TrendGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Shows `stats`, which must outlive the model or the next call.
  void Show(const stats::DrawStatistics* stats);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVariant DisplayText(int row, int column) const;

  const stats::DrawStatistics* stats_ = nullptr;
};

}  // namespace kelto::charts
