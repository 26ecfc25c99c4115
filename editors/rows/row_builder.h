#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/line_tests.h"
#include "workbench/selection/row_registry.h"

// What the condition editors of the plain rows know about their row: the line shapes its line test
// reads and the values it can match. Everything else about the row (its line test, its editor
// module, entry and messages) is the row registry's. One generic form is built from each
// description; the description also composes a line from the form's input and reads a line back
// (typed or clicked), refusing what the row's test cannot read.
namespace kelto::editors {

// How a choice's values are picked.
enum class ValueKind {
  kTicks,      // tick boxes, one per name; the ticked names in list order
  kDigitSets,  // `digit_sets` rows of ten digit boxes; each row one digit set ("0369")
  kNumbers,    // three-digit numbers typed in a field
  kWildcards,  // three-character patterns of digits and "*" typed in a field
};

// What follows the values.
enum class LineExtra {
  kNone,
  kCount,        // ":" + the count of past draws (历史开奖)
  kDigitBounds,  // ",G个" + lower + "-" + upper, single digits (条件过滤)
};

// One way of writing the row's lines: a head and its values. A row with several choices
// (categories, families, pair modes, positions) shows a chooser.
struct BuilderChoice {
  std::string label;  // what the chooser shows
  std::string head;   // written after "K|" or "D|", ":" included, e.g. "基本类型:"
  ValueKind kind = ValueKind::kTicks;
  std::vector<std::string> names;       // kTicks: the values offered, in line order
  int digit_sets = 1;                   // kDigitSets
  std::vector<std::string> set_labels;  // kDigitSets: a caption per set ("百位", ...)
};

struct RowBuilder {
  std::string row_key;  // the condition row, also the editor's caption and section key
  std::string help_page;
  std::string choice_caption;  // the chooser's label; shown only with more than one choice
  std::vector<BuilderChoice> choices;
  LineExtra extra = LineExtra::kNone;
  int columns = 8;       // of the tick grid
  int max_count = 8000;  // kCount: the largest count offered
  std::string example;   // a line the form's hint shows
};

// The builders of every row that has one, in panel order.
std::span<const RowBuilder> RowBuilders();
// The builder of a row, null when it has none.
const RowBuilder* FindRowBuilder(std::string_view row_key);
// The builder of the row whose editor is `module`, null when it has none.
const RowBuilder* FindModuleBuilder(std::string_view module);

// The registry row a builder edits. Every builder's key names a condition row.
const FilterRowSpec& BuilderRow(const RowBuilder& builder);
// That row's line test.
LineTest BuilderTest(const RowBuilder& builder);

// The content of one line, as the form holds it.
struct RowInput {
  bool keep = true;
  int choice = 0;
  std::vector<std::string> values;  // ticked names, digit sets, numbers or patterns, in line order
  int count = 10;                   // kCount
  int lower = 0, upper = 3;         // kDigitBounds
};

// The line of `input`: "K|" or "D|", the choice's head, the values joined by ",", the extra.
std::string ComposeRowLine(const RowBuilder& builder, const RowInput& input);

// Reads a line back into the form's content. A line the row's test cannot read, or that names a
// value the row does not know, gives an error that says what is wrong; `input` is then unspecified.
// Blanks are dropped first, as the test drops them.
bool ParseRowLine(const RowBuilder& builder, std::string_view line, RowInput& input,
                  std::string& error);

}  // namespace kelto::editors
