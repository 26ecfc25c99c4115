/*
 * Tell turns a notice into an OK-only Ask. ScriptedPrompter replays queued answers and records
 * every prompt for tests, and StreamPrompter prints each prompt and answers questions with its
 * fixed answer.
 */
#include "common/prompter.h"

namespace kelto {

Prompter::~Prompter() = default;

void Prompter::Tell(const std::string& text, const std::string& title, PromptIcon icon) {
  Ask(Prompt{text, title, icon, PromptButtons::kOk});
}

PromptAnswer ScriptedPrompter::Ask(const Prompt& prompt) {
  prompts_.push_back(prompt);
  // Scripted answers are used up in order, even by an OK-only notice.
  if (!answers_.empty()) {
    PromptAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  if (prompt.buttons == PromptButtons::kOk) return PromptAnswer::kOk;
  ++unanswered_;
  return PromptAnswer::kCancel;
}

std::vector<std::string> ScriptedPrompter::texts() const {
  std::vector<std::string> out;
  out.reserve(prompts_.size());
  for (const Prompt& p : prompts_) out.push_back(p.text);
  return out;
}

PromptAnswer StreamPrompter::Ask(const Prompt& prompt) {
  if (!prompt.title.empty()) out_ << prompt.title << ": ";
  out_ << prompt.text << '\n';
  return prompt.buttons == PromptButtons::kOk ? PromptAnswer::kOk : question_answer_;
}

}  // namespace kelto
