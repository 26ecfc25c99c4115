#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The drawn issues the prize query offers, newest first: the issue list and, beside it, one entry
// per issue of the form issue "=" digits separated by commas ("2024101=0,7,3").
namespace kelto::prize {

struct IssueTable {
  std::vector<std::string> issues;
  std::vector<std::string> entries;
};

// Every drawn issue from the draw database. A failing query leaves both lists empty.
IssueTable LoadIssueTable();

std::string IssueTableEntry(std::string_view issue, std::string_view result);

// The three digit texts of an entry's value, split at its commas; missing parts are empty.
std::array<std::string, 3> EntryDigits(std::string_view entry);

// The result drawn in `issue`, as three digits; nullopt when the table does not hold the issue.
std::optional<std::string> DrawnResult(const IssueTable& table, std::string_view issue);

}  // namespace kelto::prize
