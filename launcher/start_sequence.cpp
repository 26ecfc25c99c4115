/*
 * Maps CheckVersion's answer to a start action: 1 asks with OK and Cancel, and only OK runs the
 * updater; 2 informs the user and always runs the updater; any other value starts the workbench.
 */
#include "launcher/start_sequence.h"

namespace kelto {

StartAction DecideStart(const std::string& local_version, TRefresher& refresher,
                        Prompter& prompter) {
  const int check = refresher.CheckVersion(local_version);
  // The trailing "\r" separates the version line from the question or notice appended after it.
  const std::string versions =
      "您的软件版本是" + local_version + ",最新版本是" + refresher.newest_version() + "\r";
  if (check == 1) {
    PromptAnswer answer = prompter.Ask(
        {versions + "您要更新吗?", kSystemTitle, PromptIcon::kQuestion, PromptButtons::kOkCancel});
    return answer == PromptAnswer::kOk ? StartAction::kRunUpdater : StartAction::kStartWorkbench;
  }
  if (check == 2) {
    prompter.Tell(versions + "您必需更新才能使用", kSystemTitle, PromptIcon::kInformation);
    return StartAction::kRunUpdater;
  }
  return StartAction::kStartWorkbench;
}

}  // namespace kelto
