/*
 * Test helpers: a draw history built from bare results with consecutive issues, and a report sink
 * that collects every written byte in one string.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "database/draw_history.h"
#include "validation/core/report_writer.h"

namespace kelto::validation::testing {

// Draws with consecutive issues, newest first, the newest being `newest_issue`.
inline DrawHistory Drawn(const std::vector<const char*>& results_newest_first,
                         std::int64_t newest_issue) {
  std::vector<DrawRecord> draws;
  std::int64_t issue = newest_issue;
  // Issues fall by one per result, so {"073","500"} from 2024010 gives 2024010 and 2024009; the
  // four other fields stay empty.
  for (const char* r : results_newest_first) draws.push_back({issue--, r, "", "", "", ""});
  return DrawHistory(std::move(draws));
}

class StringSink : public ReportSink {
 public:
  void Write(std::string_view bytes) override { bytes_.append(bytes); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace kelto::validation::testing
