/*
 * Builds the about dialog: a bold title one and a half times the default size, the fact lines
 * joined into one selectable label, and a right-aligned OK button that accepts the dialog. The
 * one-argument constructor gathers the facts itself, while the two-argument one shows whatever
 * facts it is given.
 */
#include "tools/sInfoBox/about_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto::tools {

TAboutForm::TAboutForm(QWidget* parent) : TAboutForm(parent, GatherAboutFacts()) {}

TAboutForm::TAboutForm(QWidget* parent, const AboutFacts& facts) : QDialog(parent) {
  setWindowTitle(QStringLiteral("关于"));
  setObjectName("TAboutForm");

  QString text;
  for (const std::string& line : AboutLines(facts)) text += QString::fromStdString(line) + '\n';
  // Each line was given a trailing newline, so chop(1) removes only the last one; with no lines
  // the text stays empty and chopping it does nothing.
  text.chop(1);
  text_ = new QLabel(text, this);
  text_->setObjectName("aboutText");
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* title = new QLabel(QStringLiteral("Kelto排列三Zerran"), this);
  QFont font = title->font();
  font.setPointSizeF(font.pointSizeF() * 1.5);
  font.setBold(true);
  title->setFont(font);

  auto* ok = new QPushButton(QStringLiteral("确定"), this);
  ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 12);
  layout->addWidget(title);
  layout->addSpacing(6);
  layout->addWidget(text_);
  layout->addLayout(buttons);
  setMinimumWidth(420);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace kelto::tools
