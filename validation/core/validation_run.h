#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/wait_dialog.h"
#include "database/draw_history.h"
#include "validation/core/draw_outcome.h"
#include "validation/core/family_items.h"
#include "validation/core/statistics_block.h"

// The validation run: every item of every known family judged on each of the last N draws before
// an issue, newest first, with the wrong items counted per family and per draw and the statistics
// of the wrong totals gathered. The window module and `kelto validate` both run exactly this.
namespace kelto::validation {

// The families of a filter section, in line order; lines of unknown families are left out.
class ValidationPlan {
 public:
  explicit ValidationPlan(const std::vector<std::string>& condition_lines);
  std::vector<FamilyItems>& families() { return families_; }
  const std::vector<FamilyItems>& families() const { return families_; }

 private:
  std::vector<FamilyItems> families_;
};

struct ValidationSummary {
  int validated = 0;   // draws judged
  int draw_count = 0;  // the count asked for, cut to the draws there were: divides occurrences
  StatisticsBlock statistics;
  // For the user when the statistical items reached the expansion bound (and were cut there).
  std::string notice;
};

// The draws of `drawn` (every drawn issue, newest first) before `issue`, at most `count` of them,
// each judged against the draws before it. `on_draw` sees each draw's outcome as it is made;
// `wait` (may be null) is told the number of draws and stepped after each.
ValidationSummary RunValidation(ValidationPlan& plan, const DrawHistory& drawn, std::int64_t issue,
                                int count, const std::function<void(const DrawOutcome&)>& on_draw,
                                WaitDialog* wait = nullptr);

}  // namespace kelto::validation
