/*
 * Gathers the eight command declarations into one static array, returned as a span that stays
 * valid for the whole run.
 */
#include "cli/command.h"

namespace kelto::cli {

std::span<const Command* const> AllCommands() {
  static constexpr const Command* kCommands[] = {
      &kAnalyzeCommand, &kImportCommand, &kFilterCommand,   &kUpdateCommand,
      &kServeCommand,   &kPrizeCommand,  &kValidateCommand, &kStatsCommand,
  };
  return kCommands;
}

}  // namespace kelto::cli
