#pragma once

#include <cstddef>

#include "database/draw_history.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QString;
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
// The window the box shows (0 = all draws).
std::size_t ChosenWindow(const QComboBox* box);

// Every drawn issue of the draw database, newest first; empty when the database cannot be read.
DrawHistory LoadDrawnHistory();

}  // namespace kelto::charts
