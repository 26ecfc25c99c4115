#include "workbench/update/draw_statements.h"

#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>

#include "database/statement_texts.h"
#include "workbench/update/draw_file.h"

namespace kelto {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

// Reads 1..max_digits digits at `pos`; -1 when there is none.
int Number(std::string_view text, std::size_t& pos, std::size_t max_digits) {
  int value = 0;
  std::size_t n = 0;
  while (pos < text.size() && n < max_digits && IsDigit(text[pos])) {
    value = value * 10 + (text[pos++] - '0');
    ++n;
  }
  return n == 0 ? -1 : value;
}

// "html", "HTML", "xhtml:html": the root of a web page, whatever its case or namespace prefix.
bool IsWebPageRoot(std::string_view name) {
  const std::size_t colon = name.rfind(':');
  if (colon != std::string_view::npos) name.remove_prefix(colon + 1);
  return name.size() == 4 && Lower(name[0]) == 'h' && Lower(name[1]) == 't' &&
         Lower(name[2]) == 'm' && Lower(name[3]) == 'l';
}

bool IsSeparator(char c) { return c == '-' || c == '/' || c == '.'; }

// How an element's attributes fill the three roles.
AnswerDraw DrawOf(const pugi::xml_node& element) {
  AnswerDraw draw;
  int i = 0;
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute(), ++i) {
    std::string& role = i % 3 == 0 ? draw.issue : i % 3 == 1 ? draw.result : draw.draw_time;
    role = a.value();
  }
  return draw;
}

bool StatementOf(const pugi::xml_node& element, const DrawCheck& check, DrawStatementList& list,
                 std::string& error) {
  AnswerDraw d = DrawOf(element);
  if (d.issue.empty() || d.issue.size() > 18 || !AllDigits(d.issue)) {
    error = "期号“" + d.issue + "”不是数字期号";
    return false;
  }
  if (d.result.size() != 3 || !AllDigits(d.result)) {
    error = "第" + d.issue + "期的开奖号码“" + d.result + "”不是三位数字";
    return false;
  }
  d.date = LeadingDrawDate(d.draw_time);
  if (d.date.empty()) {
    error = "第" + d.issue + "期的开奖时间“" + d.draw_time + "”不是以日期开头";
    return false;
  }
  const std::optional<bool> exists = check(d, error);
  if (!exists) return false;
  list.insert(*exists ? statements::UpdateDraw(d.issue, d.result, d.draw_time, d.date)
                      : statements::InsertDraw(d.issue, d.result, d.draw_time, d.date));
  return true;
}

}  // namespace

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(Lower(x)) < static_cast<unsigned char>(Lower(y));
  });
}

bool CollectDrawStatements(const pugi::xml_node& node, const DrawCheck& check,
                           DrawStatementList& list, std::string& error) {
  // The nesting depth is the sender's choice, so the walk keeps its place in the tree itself
  // instead of on this thread's stack.
  pugi::xml_node at = node;
  while (at) {
    if (at.type() == pugi::node_element) {
      if (at.first_attribute() && !StatementOf(at, check, list, error)) return false;
      if (at.first_child()) {
        at = at.first_child();
        continue;
      }
    }
    while (at != node && !at.next_sibling()) at = at.parent();
    if (at == node) break;
    at = at.next_sibling();
  }
  return true;
}

bool BuildDrawStatements(std::string_view xml, const DrawCheck& check, DrawStatementList& list,
                         std::string& error) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    error = "返回的内容不是有效的XML（" + std::string(parsed.description()) + "，位置 " +
            std::to_string(parsed.offset) + "）";
    return false;
  }
  // A web page in place of the answer (a maintenance notice, a login form) is no draw list, even
  // when it parses as XML and carries no attribute that could be read as a draw.
  const pugi::xml_node root = doc.document_element();
  if (IsWebPageRoot(root.name())) {
    error = "返回的内容是网页（<" + std::string(root.name()) + ">），不是开奖数据";
    return false;
  }
  return CollectDrawStatements(root, check, list, error);
}

std::string LeadingDrawDate(std::string_view draw_time) {
  std::size_t pos = 0;
  if (draw_time.size() < 4 || !AllDigits(draw_time.substr(0, 4))) return {};
  const int year = Number(draw_time, pos, 4);
  if (pos >= draw_time.size() || !IsSeparator(draw_time[pos])) return {};
  const char separator = draw_time[pos++];
  const int month = Number(draw_time, pos, 2);
  if (month < 0 || pos >= draw_time.size() || draw_time[pos] != separator) return {};
  ++pos;
  const int day = Number(draw_time, pos, 2);
  // A digit may follow only a date in full width: its ten characters are the date by themselves.
  if (day < 0 || (pos < draw_time.size() && IsDigit(draw_time[pos]) && pos != 10)) return {};
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
  return IsDrawDate(date) ? date : std::string();
}

}  // namespace kelto
