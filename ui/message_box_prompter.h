#pragma once

#include "common/prompter.h"

class QWidget;

// The GUI's Prompter: a modal message box with the prompt's text, title, icon and buttons. An empty
// title shows the application's title, as a plain message box does.
namespace kelto::ui {

class MessageBoxPrompter : public Prompter {
 public:
  explicit MessageBoxPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  PromptAnswer Ask(const Prompt& prompt) override;

 private:
  QWidget* parent_;
};

}  // namespace kelto::ui
