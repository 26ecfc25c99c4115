#pragma once

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "common/export.h"

// The one way a model operation talks to the user. A refusal or notice ("请选择期号！") and a
// question
// ("文件已存在，要覆盖吗？") go through a `Prompter` with their exact text, title, icon and
// buttons, so the models never open a box themselves: the GUI answers with message boxes, tests
// with a script, the command-line tool on stderr.
namespace kelto {

enum class PromptIcon { kNone, kInformation, kWarning, kError, kQuestion };
enum class PromptButtons { kOk, kYesNo, kOkCancel, kYesNoCancel };
enum class PromptAnswer { kOk, kYes, kNo, kCancel };

// An empty title means the application's own title (what a plain message box shows).
inline constexpr const char* kApplicationTitle = "";
inline constexpr const char* kSystemTitle = "系统提示";

struct Prompt {
  std::string text;
  std::string title = kApplicationTitle;
  PromptIcon icon = PromptIcon::kNone;
  PromptButtons buttons = PromptButtons::kOk;

  bool operator==(const Prompt&) const = default;
};

class KELTO_COMMON_API Prompter {
 public:
  virtual ~Prompter();
  virtual PromptAnswer Ask(const Prompt& prompt) = 0;

  // A notice with an OK button only.
  void Tell(const std::string& text, const std::string& title = kApplicationTitle,
            PromptIcon icon = PromptIcon::kNone);
};

// Answers from a script given in advance and records every prompt, for tests. A notice (OK only)
// needs no scripted answer. A question that finds the script empty is answered kCancel and counted
// in `unanswered()`, so a test sees a question it did not expect instead of a silent default.
class KELTO_COMMON_API ScriptedPrompter : public Prompter {
 public:
  void Script(PromptAnswer answer) { answers_.push_back(answer); }
  PromptAnswer Ask(const Prompt& prompt) override;

  const std::vector<Prompt>& prompts() const { return prompts_; }
  std::vector<std::string> texts() const;
  int unanswered() const { return unanswered_; }
  void Clear() { prompts_.clear(); }

 private:
  std::deque<PromptAnswer> answers_;
  std::vector<Prompt> prompts_;
  int unanswered_ = 0;
};

// Writes each prompt as one line to a stream (stderr for the command-line tool): "title: text", or
// the text alone when the title is the application's. A question gets the fixed answer given at
// construction, since nobody is there to click.
class KELTO_COMMON_API StreamPrompter : public Prompter {
 public:
  explicit StreamPrompter(std::ostream& out, PromptAnswer question_answer = PromptAnswer::kNo)
      : out_(out), question_answer_(question_answer) {}
  PromptAnswer Ask(const Prompt& prompt) override;

 private:
  std::ostream& out_;
  PromptAnswer question_answer_;
};

}  // namespace kelto
