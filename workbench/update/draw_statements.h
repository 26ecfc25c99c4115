#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

// Turning the draw service's XML answer into statements on Issue_3D. Every element is visited in
// document order (an element before its children); names do not matter, only the positions of the
// attributes: 1st issue, 2nd result, 3rd draw time, and again from the 4th on, so the last value of
// each role wins. Each element with attributes gives one insert (new issue) or one update (issue
// with a row). An element whose issue is not a decimal number, whose result is not three digits or
// whose draw time does not begin with a date stops the reading: the whole answer is refused.
namespace kelto {

// Ascending by text ignoring ASCII letter case, so every insert comes before every update; a
// statement equal to one already listed (ignoring case) is dropped.
struct CaseInsensitiveLess {
  bool operator()(std::string_view a, std::string_view b) const;
};
using DrawStatementList = std::set<std::string, CaseInsensitiveLess>;

// One draw of the answer as its element's attributes give it: a numeric issue, a three-digit
// result, a draw time beginning with a date (`date`, "YYYY-MM-DD").
struct AnswerDraw {
  std::string issue, result, draw_time, date;
};

// Looks at each draw before its statement is listed: true when the draw table has a row for its
// issue (an update), false when not (an insert), nothing to refuse the whole answer with the reason
// in `error`.
using DrawCheck = std::function<std::optional<bool>(const AnswerDraw& draw, std::string& error)>;

// Adds the statements of `node` and its descendants, at any nesting depth. False, with the reason
// in `error` (shown to the user), at the first element that cannot be stored; `list` is then
// incomplete.
bool CollectDrawStatements(const pugi::xml_node& node, const DrawCheck& check,
                           DrawStatementList& list, std::string& error);

// Parses `xml` and collects from its document element. A text that is not well-formed XML is
// refused too, and so is a web page (a document element named html in any case or namespace).
bool BuildDrawStatements(std::string_view xml, const DrawCheck& check, DrawStatementList& list,
                         std::string& error);

// The date a draw time begins with, as "YYYY-MM-DD": a four-digit year, then month and day of one
// or two digits, separated by '-', '/' or '.' ("2009-05-01 20:30:00", "2009/5/1"). A shorter date
// must be followed by the end or a non-digit; a full-width one is the first ten characters whatever
// follows ("2009-05-0120:30" gives 2009-05-01). Empty when the text does not begin with a real
// date.
std::string LeadingDrawDate(std::string_view draw_time);

}  // namespace kelto
