/*
 * Reads drawn issues from the database into parallel issue and entry lists, and recovers digits
 * from the entries.
 */
#include "prize/core/issue_table.h"

#include "common/text.h"
#include "database/named_queries.h"

namespace kelto::prize {

IssueTable LoadIssueTable() {
  IssueTable table;
  T_TheIssueAndResult query;
  query.SetSelectCommand();
  // An unopened query returns the table with both lists empty.
  if (!query.OpenQuery()) return table;
  for (query.First(); !query.Eof(); query.Next()) {
    const std::string_view issue = query.FieldByName("Issue");
    table.issues.emplace_back(issue);
    table.entries.push_back(IssueTableEntry(issue, query.FieldByName("Result")));
  }
  return table;
}

std::string IssueTableEntry(std::string_view issue, std::string_view result) {
  std::string entry(issue);
  entry += '=';
  for (std::size_t i = 0; i < result.size(); ++i) {
    // Puts a comma between successive characters of the result, so issue "2024101" with result
    // "073" gives "2024101=0,7,3".
    if (i > 0) entry += ',';
    entry += result[i];
  }
  return entry;
}

std::array<std::string, 3> EntryDigits(std::string_view entry) {
  std::array<std::string, 3> digits;
  const std::size_t eq = entry.find('=');
  if (eq == std::string_view::npos) return digits;
  const std::vector<std::string_view> parts = text::Split(entry.substr(eq + 1), ',');
  for (std::size_t i = 0; i < digits.size() && i < parts.size(); ++i) digits[i] = parts[i];
  return digits;
}

std::optional<std::string> DrawnResult(const IssueTable& table, std::string_view issue) {
  // Only indexes present in both lists are searched, so lists of unequal length cannot be read
  // past their ends.
  for (std::size_t i = 0; i < table.issues.size() && i < table.entries.size(); ++i) {
    if (table.issues[i] != issue) continue;
    const std::array<std::string, 3> d = EntryDigits(table.entries[i]);
    // Missing parts are empty, so an entry with fewer than three parts yields a shorter string.
    return d[0] + d[1] + d[2];
  }
  return std::nullopt;
}

}  // namespace kelto::prize
