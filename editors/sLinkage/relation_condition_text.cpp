/*
 * Turns the relation editor's reference and filter pieces into one condition row, and reads such a
 * row back into at most kRelationRows pieces of each kind. It also supplies the items the boxes
 * list, the values each item offers (taken from the engine's field value list), and a message for
 * a typed piece whose item or value is not among them. ParseRelationRow reads the layout
 * RelationCondition writes: reference pieces carry an F| or C| mark, filter pieces do not.
 */
#include "editors/sLinkage/relation_condition_text.h"

#include "common/text.h"
#include "editors/frame/delimited_text.h"
#include "engine/relation_condition.h"

namespace kelto::editors {
namespace {

// With with_subject each piece gets F| (previous draw) or C| in front, so {previous, 和值, 10} and
// {current, 跨度, 5} give F|和值=10,C|跨度=5; an empty list gives an empty text.
std::string Join(const std::vector<RelationPiece>& pieces, bool with_subject) {
  std::string joined;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i) joined += ',';
    if (with_subject) joined += pieces[i].previous ? "F|" : "C|";
    joined += pieces[i].item + "=" + pieces[i].value;
  }
  return joined;
}

// The non-empty pieces between commas.
std::vector<std::string_view> SplitAtComma(std::string_view text) {
  std::vector<std::string_view> pieces = text::Split(text, ',');
  // Doubled, leading or trailing commas would leave empty pieces; dropping them keeps them from
  // becoming rows with no item.
  std::erase(pieces, std::string_view());
  return pieces;
}

// item "=" value; a piece without "=" names no item and no value.
RelationPiece PieceOf(std::string_view text) {
  RelationPiece piece;
  const std::size_t eq = text.find('=');
  if (eq == std::string_view::npos) return piece;
  piece.item = std::string(text.substr(0, eq));
  piece.value = std::string(text.substr(eq + 1));
  return piece;
}

// A typed text as a message quotes it: at most 30 characters.
std::string Shown(std::string_view typed) {
  std::size_t end = 0;
  // Counts UTF-8 characters, not bytes: continuation bytes (10xxxxxx) are stepped over, so a cut
  // never splits a character; 31 Chinese characters keep 30 and gain an ellipsis.
  for (int chars = 0; end < typed.size() && chars < 30; ++chars) {
    ++end;
    while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) ++end;
  }
  return end < typed.size() ? std::string(typed.substr(0, end)) + "…" : std::string(typed);
}

}  // namespace

std::string RelationCondition(const std::vector<RelationPiece>& references, bool keep,
                              const std::vector<RelationPiece>& filters) {
  // The K or D right after T| is what the reader uses to tell keep from remove.
  return "I|" + Join(references, true) + (keep ? "T|K:" : "T|D:") + Join(filters, false);
}

RelationRow ParseRelationRow(std::string_view row) {
  const std::string text = RowTextForParsing(row);
  const std::string_view all(text);
  // Only the first T| splits the row; without one, the whole text is reference text and the filter
  // part stays empty.
  const std::size_t split = all.find("T|");
  const std::string_view reference = split == std::string_view::npos ? all : all.substr(0, split);
  const std::string_view filter =
      split == std::string_view::npos ? std::string_view() : all.substr(split + 2);

  RelationRow parsed;
  // As with the subject mark below, the two-byte I| is skipped before splitting; pieces past the
  // fifth are dropped.
  for (std::string_view piece : SplitAtComma(text::GbkMid(reference, 2))) {
    if (parsed.references.size() == kRelationRows) break;
    // The subject mark is two bytes ("F|" or "C|"); the item starts after it.
    RelationPiece p = PieceOf(text::GbkMid(piece, 2));
    // Any mark other than C counts as the previous draw.
    p.previous = piece.front() != 'C';
    parsed.references.push_back(std::move(p));
  }
  // Only a D right after T| removes; a missing or empty filter part keeps.
  parsed.keep = filter.empty() || filter.front() != 'D';
  for (std::string_view piece : SplitAtComma(text::GbkMid(filter, 2))) {
    if (parsed.filters.size() == kRelationRows) break;
    parsed.filters.push_back(PieceOf(piece));
  }
  return parsed;
}

const std::vector<std::string>& RelationItems() {
  static const std::vector<std::string> kItems = {
      "数字",       "百位",       "十位",       "个位",       "两码",       "前二",
      "后二",       "和值",       "跨度",       "大小比",     "奇偶比",     "投注类型",
      "平均值",     "余数",       "AC值",       "合值(尾数)", "码距值",     "奇偶特征",
      "大小特征",   "质合特征",   "012路特征",  "大中小特征", "邻孤传特征", "上下平特征",
      "冷温热特征", "升平降特征", "复隔中特征",
  };
  return kItems;
}

// The item must equal one of RelationItems exactly, or no engine list is consulted.
std::vector<std::string> RelationValues(std::string_view item) {
  std::vector<std::string> values;
  bool listed = false;
  for (const std::string& known : RelationItems()) listed = listed || known == item;
  if (!listed) return values;
  for (const std::string& entry : FieldValueList(item))
    values.push_back(entry.substr(entry.find('=') + 1));
  return values;
}

std::string RelationPieceError(const RelationPiece& piece) {
  const std::vector<std::string> values = RelationValues(piece.item);
  // An unknown item has no values, so it is reported before its value is looked at.
  if (values.empty()) return "“" + Shown(piece.item) + "”不是可选的条件项目";
  // Exact byte match; the first equal value ends the check with an empty message.
  for (const std::string& value : values)
    if (value == piece.value) return {};
  return "“" + Shown(piece.value) + "”不是“" + piece.item + "”的可选值";
}

}  // namespace kelto::editors
