#pragma once

#include <QStringList>
#include <cstddef>
#include <vector>

#include "database/draw_history.h"

class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QTabWidget;
class QTableWidget;
class QWidget;

// What the chart, statistics and comparison windows share: the window-of-draws chooser and the
// history they read once when they open.
namespace kelto::charts {

// A combo box offering 30, 50, 100, 200 draws and all of them, 100 chosen.
QComboBox* NewWindowChoice(QWidget* parent);
// The top bar every window starts with: `caption`, the window chooser and the summary label, then a
// stretch; the caller adds its buttons after it.
struct WindowBar {
  QHBoxLayout* layout = nullptr;
  QComboBox* choice = nullptr;
  QLabel* summary = nullptr;
};
WindowBar NewWindowBar(QWidget* parent, const QString& caption);
// "关闭" at the end of the bar, accepting the dialog.
QPushButton* AddCloseButton(QDialog* dialog, QHBoxLayout* bar);
// A tab per statistics indicator, each a sortable table with `headers`, first sorted by its first
// column; the tables are appended to `tables` in indicator order.
QTabWidget* NewIndicatorTabs(QWidget* parent, const QStringList& headers,
                             std::vector<QTableWidget*>& tables);
// The window the box shows (0 = all draws).
std::size_t ChosenWindow(const QComboBox* box);

// Every drawn issue of the draw database, newest first; empty when the database cannot be read.
DrawHistory LoadDrawnHistory();

}  // namespace kelto::charts
