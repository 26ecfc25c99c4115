#pragma once

#include <QString>
#include <string_view>

class QAbstractButton;
class QWidget;

// Small drawing rules shared by the window's panels.
namespace kelto {

inline QString Qs(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A chosen digit is drawn red bold, an unchosen one black regular.
void MarkChosen(QAbstractButton* button, bool chosen);

// The picture from Images/ under the program folder when that file exists; `fallback` text
// otherwise.
void ShowPicture(QAbstractButton* button, std::string_view file, const QString& fallback);

}  // namespace kelto
