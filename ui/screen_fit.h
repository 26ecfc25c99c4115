#pragma once

#include <QRect>
#include <QSize>

class QComboBox;
class QWidget;

// Every window opens inside the free area of the screen it appears on, down to a 1024x700 screen:
// the size it asks for, shrunk to that area less the room the window manager's frame takes. A
// window never goes below its minimum size; the windows keep their minimums small enough for that
// screen.
namespace kelto::ui {

// The title bar and borders the window manager adds around a window.
inline constexpr QSize kFrameAllowance(16, 40);

// The size a window asking for `wanted`, unable to go below `minimum`, opens with in `available`.
QSize FittedSize(QSize wanted, QSize minimum, const QRect& available);

// Resizes `window` (a top-level window not yet shown) to fit `available`, and keeps it on it.
void FitToScreen(QWidget* window, const QRect& available);
// The same for the free area of the screen the window will open on: its parent's, else the
// primary screen.
void FitToScreen(QWidget* window);

// A drop-down list of thousands of items (every issue) opens as a list of `rows` rows with a scroll
// bar. The desktop style otherwise opens it as a menu as tall as the screen and ignores the count.
inline constexpr int kPopupRows = 20;
void LimitPopupRows(QComboBox* box, int rows = kPopupRows);

}  // namespace kelto::ui
