/*
 * Makes read-only, row-selecting tables whose items sort by a numeric key stored under
 * Qt::UserRole instead of by their text, and that store each row's model index under the next
 * role. FillTable writes both roles into every cell; RowOrder reads the model index back from
 * column 0 so a caller can map the order shown onto its own data.
 */
#include "charts/sortable_table.h"

#include <QHeaderView>
#include <QTableWidget>

namespace kelto::charts {
namespace {

constexpr int kSortKeyRole = Qt::UserRole;
constexpr int kModelRowRole = Qt::UserRole + 1;

class KeyedItem : public QTableWidgetItem {
 public:
  using QTableWidgetItem::QTableWidgetItem;
  // Compares keys as numbers: "9.5%" sorts after "10.0%" as text, but its key 0.095 sorts before
  // 0.1.
  bool operator<(const QTableWidgetItem& other) const override {
    return data(kSortKeyRole).toDouble() < other.data(kSortKeyRole).toDouble();
  }
};

}  // namespace

QTableWidget* NewSortableTable(QWidget* parent, const QStringList& headers) {
  auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(20);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  return table;
}

void FillTable(QTableWidget* table, const std::vector<std::vector<Cell>>& rows) {
  // Rows inserted while sorting is on would move under the loop's feet.
  const bool sorting = table->isSortingEnabled();
  table->setSortingEnabled(false);
  // Resizing to the new row count and then setting every cell replaces each old item, so no stale
  // rows or cells are left behind.
  table->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      auto* item = new KeyedItem(rows[r][c].text);
      item->setData(kSortKeyRole, rows[r][c].key);
      // Every cell carries its row index, though RowOrder reads it only from column 0.
      item->setData(kModelRowRole, static_cast<int>(r));
      item->setTextAlignment(Qt::AlignCenter);
      table->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  // Turning sorting back on re-sorts by the column and direction the table had before the fill.
  table->setSortingEnabled(sorting);
}

std::vector<std::size_t> RowOrder(const QTableWidget* table) {
  std::vector<std::size_t> order;
  for (int r = 0; r < table->rowCount(); ++r) {
    // A row with no item in column 0 is skipped, so the result can be shorter than rowCount.
    if (const QTableWidgetItem* item = table->item(r, 0))
      order.push_back(static_cast<std::size_t>(item->data(kModelRowRole).toInt()));
  }
  return order;
}

}  // namespace kelto::charts
