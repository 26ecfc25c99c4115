#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/wait_dialog.h"
#include "database/draw_history.h"

// The history a filter run judges on: every drawn issue before the issue bet on, each with its four
// characteristics. A run never judges on draws whose characteristics are empty (an import cut short
// by an older version, a database filled by hand): what is missing is computed and stored first,
// and when the database cannot be written the run is refused.
namespace kelto {

struct RunHistory {
  std::optional<DrawHistory> draws;  // nullopt when refused; `error` says why
  std::string error;
  int filled = 0;  // issues whose characteristics were computed on the way
};

// Reads the draws before `issue` from `file` (an issue past the newest draw reads them all).
// `dialog` (may be null) shows the filling of missing characteristics, when there is any.
RunHistory ReadRunHistory(const std::filesystem::path& file, std::int64_t issue,
                          WaitDialog* dialog = nullptr);

}  // namespace kelto
