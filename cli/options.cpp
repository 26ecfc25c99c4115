/*
 * Answers a command's questions about its parsed options. Has and Value both go through Find,
 * which scans the entries and throws for a name the command did not declare.
 */
#include "cli/options.h"

#include <stdexcept>

namespace kelto::cli {

const ParsedOptions::Entry& ParsedOptions::Find(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.option.name == name) return e;
  throw std::logic_error("option --" + std::string(name) + " is not declared by the command");
}

bool ParsedOptions::Has(std::string_view name) const { return !Find(name).values.empty(); }

std::string ParsedOptions::Value(std::string_view name) const {
  const Entry& e = Find(name);
  // With "--view 1 --view 3" this returns "3". When the option is never given it returns the
  // declared fallback, which may be empty.
  return e.values.empty() ? std::string(e.option.fallback) : e.values.back();
}

}  // namespace kelto::cli
