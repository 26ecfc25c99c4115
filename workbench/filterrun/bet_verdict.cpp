/*
 * Turns a dropped bet's verdict into one line of "key:what" items joined by "|". It takes one item
 * per range or kill failure, one per failing condition line, and a final total-range item. Keys
 * and texts are escaped so that only separators stay bare.
 */
#include "workbench/filterrun/bet_verdict.h"

namespace kelto {
namespace {

// Escapes the separator and the backslash itself, so a reader can split on every unescaped "|" and
// undo the escapes without ambiguity.
void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '|':
        out += "\\|";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
}

std::string Bracketed(int value) { return "(" + std::to_string(value) + ")"; }

}  // namespace

std::string FormatVerdictReasons(const BetVerdict& verdict, const FilterPanel& panel) {
  if (verdict.kept) return {};
  std::string out;
  auto item = [&out](std::string_view key, std::string_view what) {
    // Each item but the first is preceded by the separator.
    if (!out.empty()) out += '|';
    AppendEscaped(out, key);
    out += ':';
    AppendEscaped(out, what);
  };
  for (const RowFailure& f : verdict.failures) {
    const FilterRowSpec& spec = FilterRow(f.row);
    const FilterRowState& state = panel.row(f.row);
    switch (spec.kind) {
      case RowKind::kRange:
        // For example, from 3, to 24 and a bet value of 25 give "3-24(25)".
        item(spec.key,
             std::to_string(state.from) + "-" + std::to_string(state.to) + Bracketed(f.value));
        break;
      case RowKind::kDigits: {
        std::string digits;
        // Checked digits come out in ascending order: digits 3 and 0 give "03".
        for (int d = 0; d < 10; ++d) {
          if (state.digits.test(static_cast<std::size_t>(d))) digits += static_cast<char>('0' + d);
        }
        item(spec.key, digits + Bracketed(f.value));
        break;
      }
      case RowKind::kCondition:
        // Every failing line is its own item under the same key; any "|" inside a line is escaped
        // by item.
        for (const std::string& line : f.lines) item(spec.key, line);
        break;
    }
  }
  // This item comes after every row item, since the total range is checked only after the last
  // row.
  if (verdict.outside_total) {
    item("总容错", std::to_string(verdict.min_total) + "-" + std::to_string(verdict.max_total) +
                       Bracketed(verdict.total_failures));
  }
  return out;
}

}  // namespace kelto
