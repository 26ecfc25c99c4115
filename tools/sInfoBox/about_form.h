#pragma once

#include <QDialog>

#include "workbench/tools/about_facts.h"

class QLabel;

// "关于...": the version, the draw database's draw count and newest issue, the program folder and
// the libraries' licences.
namespace kelto::tools {

class TAboutForm : public QDialog {
 public:
  explicit TAboutForm(QWidget* parent);
  TAboutForm(QWidget* parent, const AboutFacts& facts);

  QLabel* text() const { return text_; }

 private:
  QLabel* text_ = nullptr;
};

}  // namespace kelto::tools
