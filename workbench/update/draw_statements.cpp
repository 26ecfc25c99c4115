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
  if (node.type() != pugi::node_element) return true;
  if (node.first_attribute() && !StatementOf(node, check, list, error)) return false;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (!CollectDrawStatements(child, check, list, error)) return false;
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
  return CollectDrawStatements(doc.document_element(), check, list, error);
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
