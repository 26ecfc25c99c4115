/*
 * Builds the pieces the three chart dialogs share: a window chooser whose items carry their draw
 * count as data, a top bar holding caption, chooser and summary label, a close button that accepts
 * the dialog, and a tab widget with one sortable table per statistics indicator. ChosenWindow
 * reads back the count that NewWindowChoice stores, so the two must agree on its type.
 * LoadDrawnHistory turns an unreadable database into an empty history instead of failing.
 */
#include "charts/chart_common.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <optional>

#include "charts/sortable_table.h"
#include "database/draw_history_reader.h"
#include "statistics/draw_statistics.h"

namespace kelto::charts {

QComboBox* NewWindowChoice(QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName("windowChoice");
  // Each item stores its window as qulonglong data, which ChosenWindow converts back; a window of
  // 0 stands for all draws.
  for (std::size_t window : stats::kWindowChoices) {
    box->addItem(window == 0 ? QStringLiteral("全部") : QStringLiteral("最近%1期").arg(window),
                 QVariant::fromValue<qulonglong>(window));
  }
  // Picks the third entry of stats::kWindowChoices; the dialogs connect currentIndexChanged only
  // after this, so this choice triggers no recompute.
  box->setCurrentIndex(2);
  return box;
}

WindowBar NewWindowBar(QWidget* parent, const QString& caption) {
  WindowBar bar;
  bar.layout = new QHBoxLayout;
  bar.layout->addWidget(new QLabel(caption, parent));
  bar.choice = NewWindowChoice(parent);
  bar.layout->addWidget(bar.choice);
  bar.summary = new QLabel(parent);
  bar.summary->setObjectName("summary");
  bar.layout->addSpacing(16);
  bar.layout->addWidget(bar.summary);
  bar.layout->addStretch();
  return bar;
}

QPushButton* AddCloseButton(QDialog* dialog, QHBoxLayout* bar) {
  auto* close = new QPushButton(QStringLiteral("关闭"), dialog);
  bar->addWidget(close);
  QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
  return close;
}

QTabWidget* NewIndicatorTabs(QWidget* parent, const QStringList& headers,
                             std::vector<QTableWidget*>& tables) {
  auto* tabs = new QTabWidget(parent);
  tabs->setObjectName("indicatorTabs");
  for (const stats::Indicator& indicator : stats::Indicators()) {
    // Sorting by column 0 ascending: the dialogs give that column its model index as key, so the
    // first order shown is model order.
    QTableWidget* table = NewSortableTable(tabs, headers);
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::AscendingOrder);
    tables.push_back(table);
    tabs->addTab(table, QString::fromUtf8(indicator.name.data(),
                                          static_cast<qsizetype>(indicator.name.size())));
  }
  return tabs;
}

std::size_t ChosenWindow(const QComboBox* box) {
  return static_cast<std::size_t>(box->currentData().toULongLong());
}

DrawHistory LoadDrawnHistory() {
  DrawHistoryReader reader;
  std::optional<DrawHistory> history = reader.AllDrawn();
  // A reader that yields no history gives an empty one, which every dialog treats as "no draws".
  return history ? std::move(*history) : DrawHistory();
}

}  // namespace kelto::charts
