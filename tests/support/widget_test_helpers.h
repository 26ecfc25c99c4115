#pragma once

// Helpers for tests that drive real windows.
#include <QApplication>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kelto::testing {

// Runs `drive` on the modal dialog a module entry is about to show, once it is up (the entry itself
// blocks in the dialog's event loop).
inline void WhenModalShown(std::function<void(QWidget*)> drive) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, drive] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      drive(dialog);
    }
  });
  timer->start();
}

// The child widget of that object name, with a test failure when there is none.
template <typename W>
W* FindChild(QWidget* parent, const char* name) {
  W* w = parent->findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// The texts of one column of a table, top to bottom.
inline std::vector<std::string> ColumnTexts(const QTableWidget* table, int column) {
  std::vector<std::string> texts;
  for (int r = 0; r < table->rowCount(); ++r)
    texts.push_back(table->item(r, column) ? table->item(r, column)->text().toStdString() : "");
  return texts;
}

}  // namespace kelto::testing
