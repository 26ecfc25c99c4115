#pragma once

#include <string>

#include "common/prompter.h"
#include "launcher/refresher.h"

// What the start button decides once the local and remote versions are known: ask about an optional
// update, insist on a mandatory one, or go on to the workbench.
namespace kelto {

enum class StartAction { kStartWorkbench, kRunUpdater };

StartAction DecideStart(const std::string& local_version, TRefresher& refresher,
                        Prompter& prompter);

}  // namespace kelto
