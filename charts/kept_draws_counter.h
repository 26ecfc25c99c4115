#pragma once

#include <filesystem>

#include "statistics/bet_comparison.h"

// The comparison's count of kept draws, taken from the history validation: the draws of the window
// on which a validation run with the filter section of the workbench's saved setup found every
// item right.
namespace kelto::charts {

// Reads `settings_file` at every count, so each count sees the setup as it is then. `database` is
// only named in the text shown when the history has no draws.
stats::KeptDrawsCounter ValidationKeptDrawsCounter(std::filesystem::path settings_file,
                                                   std::filesystem::path database);

// The program folder's ~Temp.ksx (the workbench saves it before it opens a module) and the
// program's draw database.
stats::KeptDrawsCounter ProgramKeptDrawsCounter();

}  // namespace kelto::charts
