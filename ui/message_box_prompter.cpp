#include "ui/message_box_prompter.h"

#include <QApplication>
#include <QMessageBox>

namespace kelto::ui {
namespace {

QMessageBox::Icon ToIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::kInformation:
      return QMessageBox::Information;
    case PromptIcon::kWarning:
      return QMessageBox::Warning;
    case PromptIcon::kError:
      return QMessageBox::Critical;
    case PromptIcon::kQuestion:
      return QMessageBox::Question;
    case PromptIcon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToButtons(PromptButtons buttons) {
  switch (buttons) {
    case PromptButtons::kYesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::kOkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::kYesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::kOk:
      break;
  }
  return QMessageBox::Ok;
}

}  // namespace

PromptAnswer MessageBoxPrompter::Ask(const Prompt& prompt) {
  // The system's texts break lines with a lone CR; a Qt label needs LF.
  QString text = QString::fromStdString(prompt.text);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QString title =
      prompt.title.empty() ? QApplication::applicationName() : QString::fromStdString(prompt.title);
  QMessageBox box(ToIcon(prompt.icon), title, text, ToButtons(prompt.buttons), parent_);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return PromptAnswer::kYes;
    case QMessageBox::No:
      return PromptAnswer::kNo;
    case QMessageBox::Cancel:
      return PromptAnswer::kCancel;
    default:
      return PromptAnswer::kOk;
  }
}

}  // namespace kelto::ui
