// Composing a plain row's line from the form's content and reading it back.
#include <algorithm>
#include <optional>

#include "common/text.h"
#include "editors/rows/row_builder.h"
#include "engine/indicators.h"

namespace kelto::editors {
namespace {

// Joins with commas and no trailing comma. An empty vector gives an empty string, which
// ComposeRowLine writes as a line with nothing after the head.
std::string Join(const std::vector<std::string>& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) out += ',';
    out += values[i];
  }
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Wraps text in full-width quotation marks for the messages shown to the user.
std::string Quoted(std::string_view text) { return "“" + std::string(text) + "”"; }

// Lists every head with "K|" in front, separated by 、, for the error message. The 加胆过滤 row gives
// “K|0:”、“K|P:”.
std::string HeadsOf(const RowBuilder& builder) {
  std::string heads;
  for (const BuilderChoice& c : builder.choices) {
    if (!heads.empty()) heads += "、";
    heads += Quoted("K|" + c.head);
  }
  return heads;
}

// The values of one choice, checked as the row's test will read them.
bool CheckValues(const BuilderChoice& choice, const std::vector<std::string>& values,
                 std::string& error) {
  // An empty value text can arrive as one empty piece, so both shapes count as no values.
  if (values.empty() || (values.size() == 1 && values[0].empty())) {
    error = "条件中没有任何值。";
    return false;
  }
  // The group count is checked before any group: "0123,456" for 交集 fails as 2 groups against 3.
  if (choice.kind == ValueKind::kDigitSets &&
      static_cast<int>(values.size()) != choice.digit_sets) {
    error = "条件应有 " + std::to_string(choice.digit_sets) + " 组数字，现有 " +
            std::to_string(values.size()) + " 组。";
    return false;
  }
  // Stops at the first bad value and quotes it in the message. Duplicate values are not rejected.
  for (const std::string& v : values) {
    bool ok = true;
    std::string want;
    switch (choice.kind) {
      case ValueKind::kTicks:
        ok = std::find(choice.names.begin(), choice.names.end(), v) != choice.names.end();
        want = "可选的值";
        break;
      case ValueKind::kDigitSets:
        ok = !v.empty() && std::all_of(v.begin(), v.end(), IsDigit);
        want = "由数字 0-9 组成的数字组";
        break;
      case ValueKind::kNumbers:
        ok = IsNumber(v);
        want = "三位数字的号码";
        break;
      case ValueKind::kWildcards:
        // Exactly three characters, each a digit or '*', e.g. "5*8".
        ok = v.size() == 3 &&
             std::all_of(v.begin(), v.end(), [](char c) { return IsDigit(c) || c == '*'; });
        want = "由数字和“*”组成的三位通配号码";
        break;
    }
    if (!ok) {
      error = Quoted(v) + "不是" + want + "。";
      return false;
    }
  }
  return true;
}

// Splits the extra off the end of `values_text`.
bool ReadExtra(const RowBuilder& builder, std::string_view& values_text, RowInput& input,
               std::string& error) {
  if (builder.extra == LineExtra::kCount) {
    // The last colon splits off the count, which must be plain digits from 1 to max_count:
    // "直选类型:10" gives count 10 and leaves "直选类型".
    std::size_t colon = values_text.rfind(':');
    std::string_view count = colon == std::string_view::npos ? "" : values_text.substr(colon + 1);
    // Digits only: ParseDecimal alone would take a sign.
    const bool digits = std::all_of(count.begin(), count.end(), IsDigit);
    const std::optional<int> n = digits ? text::ParseDecimal<int>(count) : std::nullopt;
    if (!n || *n < 1 || *n > builder.max_count) {
      error = "条件末尾应为“:”和期数（1-" + std::to_string(builder.max_count) + "）。";
      return false;
    }
    input.count = *n;
    values_text = values_text.substr(0, colon);
  } else if (builder.extra == LineExtra::kDigitBounds) {
    // Takes the first ",G个". Exactly three characters must follow, lower '-' upper, each 0 to 3
    // with lower not above upper. "0369,G个1-2" gives 1 and 2 and leaves "0369"; "3-1" or "1-2x" is
    // refused.
    std::size_t g = values_text.find(",G个");
    std::string_view bounds =
        g == std::string_view::npos ? "" : values_text.substr(g + std::string_view(",G个").size());
    if (bounds.size() != 3 || bounds[1] != '-' || bounds[0] < '0' || bounds[0] > '3' ||
        bounds[2] < '0' || bounds[2] > '3' || bounds[0] > bounds[2]) {
      error = "条件末尾应为“,G个”和个数范围，如“,G个1-2”（0-3，下限不大于上限）。";
      return false;
    }
    input.lower = bounds[0] - '0';
    input.upper = bounds[2] - '0';
    values_text = values_text.substr(0, g);
  }
  return true;
}

}  // namespace

// An out-of-range choice index falls to the last choice, so at least one choice must exist. Values
// are joined unchecked, and the extra is written in the form ReadExtra reads back.
std::string ComposeRowLine(const RowBuilder& builder, const RowInput& input) {
  const BuilderChoice& choice =
      builder.choices[std::clamp<std::size_t>(input.choice, 0, builder.choices.size() - 1)];
  std::string line = input.keep ? "K|" : "D|";
  line += choice.head;
  line += Join(input.values);
  if (builder.extra == LineExtra::kCount) line += ":" + std::to_string(input.count);
  if (builder.extra == LineExtra::kDigitBounds)
    line += ",G个" + std::to_string(input.lower) + "-" + std::to_string(input.upper);
  return line;
}

bool ParseRowLine(const RowBuilder& builder, std::string_view raw, RowInput& input,
                  std::string& error) {
  std::string line;
  // All spaces, tabs and line breaks are dropped, even inside values: "K| 和值为: 10, 11" becomes
  // "K|和值为:10,11".
  for (char c : raw)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') line += c;
  // Reset before any check, so after a failure `input` holds defaults plus whatever fields were
  // set before that failure.
  input = RowInput{};
  if (line.find(';') != std::string::npos || line.find('"') != std::string::npos) {
    error = "条件中不能有“;”或引号。";
    return false;
  }
  if (line.starts_with("E|")) {
    error = "容错范围请用下方的容错设置，不要作为条件输入。";
    return false;
  }
  if (line.size() < 2 || (line[0] != 'K' && line[0] != 'D') || line[1] != '|') {
    error = "条件应以“K|”（保留）或“D|”（滤除）开头。";
    return false;
  }
  input.keep = line[0] == 'K';
  const std::string_view rest = std::string_view(line).substr(2);
  // The longest head that fits decides ("0:" and "P:" never overlap, nor do the others).
  int found = -1;
  for (std::size_t i = 0; i < builder.choices.size(); ++i) {
    const std::string& head = builder.choices[i].head;
    // Of matching heads of equal length, the first one found is kept.
    if (rest.starts_with(head) &&
        (found < 0 || head.size() > builder.choices[static_cast<std::size_t>(found)].head.size()))
      found = static_cast<int>(i);
  }
  if (found < 0) {
    error = builder.row_key + "的条件应以" + HeadsOf(builder) + "开头（“D|”同样可用）。";
    return false;
  }
  input.choice = found;
  const BuilderChoice& choice = builder.choices[static_cast<std::size_t>(found)];
  std::string_view values_text = rest.substr(choice.head.size());
  // The extra comes off first, so its text is never split into values.
  if (!ReadExtra(builder, values_text, input, error)) return false;
  for (std::string_view value : text::Split(values_text, ',')) input.values.emplace_back(value);
  return CheckValues(choice, input.values, error);
}

}  // namespace kelto::editors
