#pragma once

#include <QStringList>
#include <cstddef>
#include <vector>

class QTableWidget;
class QWidget;

// Tables whose columns sort by the figure a cell stands for (a share by its value, not its text),
// and which remember each row's place in the model so that what is copied follows the order shown.
namespace kelto::charts {

QTableWidget* NewSortableTable(QWidget* parent, const QStringList& headers);

// A cell, shown as its text and sorted by its key.
struct Cell {
  QString text;
  double key;
};
// Replaces the table's rows by `rows` (in model order), then sorts them as the table was sorted.
void FillTable(QTableWidget* table, const std::vector<std::vector<Cell>>& rows);

// The model indices of the rows, top to bottom, as the table is sorted now.
std::vector<std::size_t> RowOrder(const QTableWidget* table);

}  // namespace kelto::charts
