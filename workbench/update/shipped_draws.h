#pragma once

#include <filesystem>

#include "common/wait_dialog.h"
#include "workbench/update/draw_import.h"

// The draw history that comes with the program (Data/pl3_history.csv in the program folder), so
// that a new installation opens on real draws instead of an empty issue list.
namespace kelto {

std::filesystem::path ShippedDrawHistoryPath();

// Imports the shipped history when the draw database holds no drawn issue. Returns nothing done
// (ok, all counts zero) when the database has draws or no history was shipped.
ImportSummary ImportShippedDrawsIfEmpty(WaitDialog* dialog);

}  // namespace kelto
