#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "workbench/update/corrections.h"
#include "workbench/update/draw_statements.h"

// What the update accepts from the draw service's answer, judged draw by draw before anything is
// written. One bad issue number must not break every later update (a far-future issue would become
// the newest one and every later request would ask for draws after it), so an issue must be a
// plausible "YYYYNNN" and not older than the issue that was asked for; the service may repeat the
// asked issue itself. One issue with two different draws is refused, since nothing says which one
// is right.
namespace kelto {

// A row of the draw table as the check needs it.
struct StoredDraw {
  std::string result;     // empty for the open issue
  std::string draw_time;  // R_Time, empty when none
};

// Whether `issue` reads as year * 1000 + day of the year, the year from 2000 up to `latest_year`.
bool IsPlausibleIssue(std::int64_t issue, int latest_year);

// The year after the current one: the newest year an issue may carry (the first issue of the next
// year is sold in the last days of this one).
int LatestIssueYear();

class DrawAnswerCheck {
 public:
  // `stored`: every row of the draw table by issue; `requested`: the issue the service was asked
  // for.
  DrawAnswerCheck(std::map<std::int64_t, StoredDraw> stored, std::int64_t requested,
                  int latest_year = LatestIssueYear());

  // The DrawCheck of BuildDrawStatements.
  std::optional<bool> operator()(const AnswerDraw& draw, std::string& error);

  // After the whole answer was checked: the draws it adds (issues without a result so far), the
  // drawn rows whose result or draw time it changes, and the stored results it changes.
  int arrived() const;
  int changed() const;
  Corrections corrections() const;

 private:
  std::map<std::int64_t, StoredDraw> stored_;
  std::map<std::int64_t, StoredDraw> given_;
  std::int64_t requested_;
  int latest_year_;
};

}  // namespace kelto
