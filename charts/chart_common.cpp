#include "charts/chart_common.h"

#include <QComboBox>
#include <optional>

#include "database/draw_history_reader.h"
#include "statistics/draw_statistics.h"

namespace kelto::charts {

QComboBox* NewWindowChoice(QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName("windowChoice");
  for (std::size_t window : stats::kWindowChoices) {
    box->addItem(window == 0 ? QStringLiteral("全部") : QStringLiteral("最近%1期").arg(window),
                 QVariant::fromValue<qulonglong>(window));
  }
  box->setCurrentIndex(2);
  return box;
}

std::size_t ChosenWindow(const QComboBox* box) {
  return static_cast<std::size_t>(box->currentData().toULongLong());
}

DrawHistory LoadDrawnHistory() {
  DrawHistoryReader reader;
  std::optional<DrawHistory> history = reader.AllDrawn();
  return history ? std::move(*history) : DrawHistory();
}

}  // namespace kelto::charts
