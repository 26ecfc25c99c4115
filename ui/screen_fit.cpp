#include "ui/screen_fit.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kelto::ui {

QSize FittedSize(QSize wanted, QSize minimum, const QRect& available) {
  const QSize room = (available.size() - kFrameAllowance).expandedTo(QSize(0, 0));
  return wanted.boundedTo(room).expandedTo(minimum);
}

void FitToScreen(QWidget* window, const QRect& available) {
  if (!window || available.isEmpty()) return;
  // A window never resized by its code opens at its size hint.
  const QSize wanted = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
  const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
  const QSize size = FittedSize(wanted, minimum, available);
  window->resize(size);
  // A window placed off the area (or not yet placed) moves into it; a dialog is centred over its
  // parent by Qt at show, which stays inside the area now that it fits.
  const QRect frame(window->pos(), size + kFrameAllowance);
  if (!available.contains(frame)) {
    const QPoint centred = available.center() - QPoint(frame.width() / 2, frame.height() / 2);
    window->move(std::max(centred.x(), available.left()), std::max(centred.y(), available.top()));
  }
}

void FitToScreen(QWidget* window) {
  if (!window) return;
  QScreen* screen = nullptr;
  if (QWidget* parent = window->parentWidget()) screen = parent->screen();
  if (!screen) screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) FitToScreen(window, screen->availableGeometry());
}

void LimitPopupRows(QComboBox* box, int rows) {
  box->setMaxVisibleItems(rows);
  box->setStyleSheet(box->styleSheet() + QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

}  // namespace kelto::ui
