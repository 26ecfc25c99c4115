#pragma once

#include <QChartView>

#include "validation/backtest/backtest_ledger.h"

// The running balance of a backtest, with each draw's cost and return beneath it, draw by draw
// (oldest on the left).
namespace kelto::backtest {

class BalanceChart : public QChartView {
 public:
  explicit BalanceChart(QWidget* parent = nullptr);
  void Show(const std::vector<DrawRow>& draws, bool partial);
};

}  // namespace kelto::backtest
