#pragma once

#include <vector>

#include "database/draw_history.h"
#include "validation/core/family_items.h"

namespace kelto::validation {

// The verdicts on one validated draw, family by family in settings order (families without items
// included, with no verdicts). Reused from draw to draw, so its texts keep their storage.
struct DrawOutcome {
  const DrawRecord* draw = nullptr;
  std::vector<std::vector<ItemVerdict>> verdicts;  // per family, per item
  std::vector<int> wrong;                          // per family: its wrong items
  int wrong_total = 0;
  int rows = 0;
};

}  // namespace kelto::validation
