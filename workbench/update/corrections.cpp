/*
 * Gathers the stored results that an incoming source would change and asks once whether to apply
 * them. Add counts every correction but keeps only the oldest issue as the example, which
 * ConfirmCorrections quotes together with the count.
 */
#include "workbench/update/corrections.h"

namespace kelto {

void Corrections::Add(std::int64_t issue, std::string_view stored_result,
                      std::string_view given_result) {
  // `count++ == 0` makes the first call always record. Later calls replace the example only with
  // an older issue, so the order of Add calls does not matter.
  if (count++ == 0 || issue < first_issue) {
    first_issue = issue;
    stored = stored_result;
    given = given_result;
  }
}

bool ConfirmCorrections(const Corrections& corrections, CorrectionSource source,
                        Prompter* prompter) {
  if (corrections.count == 0) return true;
  if (!prompter) return false;
  const bool file = source == CorrectionSource::kFile;
  std::string text = std::string(file ? "所选文件" : "网站提供的数据") + "会改动已保存的 " +
                     std::to_string(corrections.count) + " 期开奖号码（例如第" +
                     std::to_string(corrections.first_issue) + "期：已保存 " + corrections.stored +
                     "，" + (file ? "文件中为 " : "网站提供 ") + corrections.given + "）。\n";
  if (file) text += "如果这是另一种彩票的开奖数据，请选择“否”。\n";
  text += "要改动这些已保存的开奖号码吗？";
  return prompter->Ask(Prompt{text, kSystemTitle, PromptIcon::kWarning, PromptButtons::kYesNo}) ==
         PromptAnswer::kYes;
}

}  // namespace kelto
