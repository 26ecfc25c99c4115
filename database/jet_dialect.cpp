#include "database/jet_dialect.h"

#include <cctype>

namespace kelto {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether `word` (upper case) stands at `pos` as a whole word, in any letter case.
bool WordAt(std::string_view s, std::size_t pos, std::string_view word) {
  if (pos + word.size() > s.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(s[pos + i])) != word[i]) return false;
  return pos + word.size() == s.size() || !IsWordChar(s[pos + word.size()]);
}

std::size_t SkipSpace(std::string_view s, std::size_t pos) {
  while (pos < s.size() && IsSpace(s[pos])) ++pos;
  return pos;
}

// "SELECT TOP n " at the start: the position of what follows and the row count, or 0 when absent.
std::size_t LeadingTop(std::string_view s, std::string_view& count) {
  std::size_t p = SkipSpace(s, 0);
  if (!WordAt(s, p, "SELECT")) return 0;
  p = SkipSpace(s, p + 6);
  if (!WordAt(s, p, "TOP")) return 0;
  const std::size_t digits = SkipSpace(s, p + 3);
  std::size_t end = digits;
  while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]))) ++end;
  if (end == digits || end == s.size() || !IsSpace(s[end])) return 0;
  count = s.substr(digits, end - digits);
  return p;  // the text from here to the end of the count is dropped
}

}  // namespace

std::string JetToSqlite(std::string_view jet) {
  std::string out;
  out.reserve(jet.size() + 16);
  std::string_view limit;
  std::size_t i = 0;
  if (std::size_t top = LeadingTop(jet, limit)) {
    out.append(jet.substr(0, top));
    i = SkipSpace(jet, static_cast<std::size_t>(limit.data() + limit.size() - jet.data()));
  }
  while (i < jet.size()) {
    const char c = jet[i];
    if (c == '\'') {  // a quoted value, '' inside it included, is copied untouched
      std::size_t end = i + 1;
      while (end < jet.size()) {
        if (jet[end] == '\'') {
          if (end + 1 < jet.size() && jet[end + 1] == '\'') {
            end += 2;
            continue;
          }
          break;
        }
        ++end;
      }
      end = end < jet.size() ? end + 1 : end;
      out.append(jet.substr(i, end - i));
      i = end;
      continue;
    }
    const bool is_eq = c == '=';
    const bool is_ne = c == '<' && i + 1 < jet.size() && jet[i + 1] == '>';
    if (is_eq || is_ne) {
      const std::size_t after = SkipSpace(jet, i + (is_eq ? 1 : 2));
      if (WordAt(jet, after, "NULL")) {
        while (!out.empty() && IsSpace(out.back())) out.pop_back();
        out += is_eq ? " IS NULL" : " IS NOT NULL";
        i = after + 4;
        continue;
      }
    }
    out += c;
    ++i;
  }
  if (!limit.empty()) {
    out += " LIMIT ";
    out.append(limit);
  }
  return out;
}

}  // namespace kelto
