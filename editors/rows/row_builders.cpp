// The builder of each plain condition row: heads and values exactly as the row's line test reads
// them.
#include <array>
#include <set>
#include <stdexcept>

#include "editors/rows/row_builder.h"
#include "engine/indicators.h"

namespace kelto::editors {
namespace {

using Names = std::vector<std::string>;

// Every three-character pattern over `symbols`, first position slowest: 奇奇奇, 奇奇偶, ...
Names Triples(std::initializer_list<const char*> symbols) {
  // Gives the symbol count cubed: 8 names for two symbols, 27 for three.
  Names out;
  for (const char* a : symbols)
    for (const char* b : symbols)
      for (const char* c : symbols) out.push_back(std::string(a) + b + c);
  return out;
}

// The patterns of `pattern` that some number has: 上上上 never occurs, since no digit of a number
// can lie above its own average on all three places.
Names Occurring(Names patterns, std::string (*pattern)(std::string_view)) {
  // Runs `pattern` over every number from AllNumbers and keeps only the candidates it produced.
  // The survivors keep the order of `patterns`, so the ticks read in the same sequence as the
  // unfiltered triples.
  std::set<std::string> seen;
  for (const std::string& number : AllNumbers()) seen.insert(pattern(number));
  std::erase_if(patterns, [&seen](const std::string& p) { return !seen.count(p); });
  return patterns;
}

// The values of `indicator` from `first` to `last` that some number has.
Names OccurringValues(int first, int last, int (*indicator)(std::string_view)) {
  // A value in range that no number yields is left out, so the list can have gaps. A value a
  // number yields outside first..last is ignored. Each kept value becomes a tick name in plain
  // decimal, without padding.
  std::set<int> seen;
  for (const std::string& number : AllNumbers()) seen.insert(indicator(number));
  Names out;
  for (int v = first; v <= last; ++v)
    if (seen.count(v)) out.push_back(std::to_string(v));
  return out;
}

// An inclusive range as text, left-padded with '0' to `width`: Range(0, 99, 2) gives "00", "01",
// ..., "99", while Range(0, 27) gives "0" to "27" unpadded. A number already wider than `width` is
// left as is.
Names Range(int first, int last, int width = 1) {
  Names out;
  for (int v = first; v <= last; ++v) {
    std::string s = std::to_string(v);
    while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
    out.push_back(s);
  }
  return out;
}

// A tick choice: `names` are the only values CheckValues accepts for it. `kind` is not set here
// and stays at BuilderChoice's default, unlike Sets and Typed.
BuilderChoice Ticks(std::string label, std::string head, Names names) {
  BuilderChoice choice;
  choice.label = std::move(label);
  choice.head = std::move(head);
  choice.names = std::move(names);
  return choice;
}

// A digit-set choice: CheckValues demands exactly `sets` comma-separated groups of digits, and
// `set_labels` carries one label per group.
BuilderChoice Sets(std::string label, std::string head, int sets, Names set_labels) {
  BuilderChoice choice;
  choice.label = std::move(label);
  choice.head = std::move(head);
  choice.kind = ValueKind::kDigitSets;
  choice.digit_sets = sets;
  choice.set_labels = std::move(set_labels);
  return choice;
}

// A choice whose values are checked by `kind` alone; it carries no tick names.
BuilderChoice Typed(std::string label, std::string head, ValueKind kind) {
  BuilderChoice choice;
  choice.label = std::move(label);
  choice.head = std::move(head);
  choice.kind = kind;
  return choice;
}

// `key` must equal a filter row key, since BuilderRow and BuilderTest look the row up by it and
// throw otherwise.
RowBuilder Row(std::string key, std::string help, std::string chooser = {}) {
  RowBuilder row;
  row.row_key = std::move(key);
  row.help_page = std::move(help);
  row.choice_caption = std::move(chooser);
  return row;
}

// The items of a 定位过滤 line: family short name, "-", one symbol of that family.
Names PositionItems() {
  // A nullptr marks the unused third slot of a two-symbol family and is skipped below. The three
  // two-symbol and seven three-symbol families give 27 items in table order, "大小-大" first and
  // "大中小-小" last.
  static constexpr std::pair<const char*, std::array<const char*, 3>> kFamilies[] = {
      {"大小", {"大", "小", nullptr}}, {"奇偶", {"奇", "偶", nullptr}},
      {"质合", {"质", "合", nullptr}}, {"012", {"0", "1", "2"}},
      {"冷温热", {"冷", "温", "热"}},  {"复隔中", {"复", "隔", "中"}},
      {"邻孤传", {"邻", "孤", "传"}},  {"升降平", {"升", "平", "降"}},
      {"上下平", {"上", "下", "平"}},  {"大中小", {"大", "中", "小"}},
  };
  Names out;
  for (const auto& [family, symbols] : kFamilies)
    for (const char* s : symbols)
      if (s) out.push_back(std::string(family) + "-" + s);
  return out;
}

// Push order is the order RowBuilders returns and FindRowBuilder searches. Each `example` is a
// whole line in the K|/D| form that ParseRowLine reads.
std::vector<RowBuilder> MakeBuilders() {
  std::vector<RowBuilder> b;

  RowBuilder banker = Row("加胆过滤", "courage.html", "方式");
  // The two heads share no prefix, so ParseRowLine tells "K|0:58" (one digit group, "58") from a
  // "P:" wildcard line by the head alone.
  banker.choices.push_back(Sets("胆码", "0:", 1, {"胆码"}));
  banker.choices.push_back(Typed("通配号码", "P:", ValueKind::kWildcards));
  banker.example = "K|0:58";
  b.push_back(banker);

  RowBuilder type = Row("数据类型", "datasort.html", "类型");
  type.choices = {
      Ticks("基本类型", "基本类型:", {"AAA", "AAB", "ABA", "ABB", "ABC"}),
      Ticks("连号类型", "连号类型:",
            {"顺序三连", "倒序三连", "乱序三连", "组三正连", "组三倒连", "组三乱连", "百十两连",
             "百个两连", "十个两连"}),
      Ticks("隔号类型", "隔号类型:", {"不隔", "两隔", "三隔"}),
  };
  type.columns = 3;
  type.example = "K|基本类型:ABC";
  b.push_back(type);

  RowBuilder sum = Row("和值过滤", "sumvalue.html");
  // 28 ticks, 0 to 27, the whole span of a sum of three digits.
  sum.choices = {Ticks("和值", "和值为:", Range(0, 27))};
  sum.columns = 7;
  sum.example = "K|和值为:10,11,12";
  b.push_back(sum);

  RowBuilder history = Row("历史开奖", "history.html");
  history.choices = {Ticks(
      "比较方式",
      "0:", {"直选类型",   "组三类型",   "组六类型",   "定位两码",   "任意两码",   "差值两码",
             "组选两码",   "和值",       "合值",       "跨度",       "余数",       "码距",
             "大小比",     "奇偶比",     "大小特征",   "奇偶特征",   "质合特征",   "012路特征",
             "冷温热特征", "复隔中特征", "邻孤传特征", "升降平特征", "上下平特征", "所有开奖"})};
  // kCount makes ComposeRowLine append ":<count>" and ReadExtra strip it again: "D|0:直选类型:10"
  // reads as the value 直选类型 with count 10.
  history.extra = LineExtra::kCount;
  history.columns = 4;
  history.example = "D|0:直选类型:10";
  b.push_back(history);

  RowBuilder cross = Row("交集过滤", "contain.html");
  // Exactly three digit groups in the order of the labels: in "0123,456,789" each group belongs to
  // one position.
  cross.choices.push_back(Sets("交集", "交集:", 3, {"百位", "十位", "个位"}));
  cross.example = "K|交集:0123,456,789";
  b.push_back(cross);

  RowBuilder trait = Row("特征过滤", "character.html", "特征");
  trait.choices = {
      Ticks("冷温热特征", "冷温热特征:", Triples({"冷", "温", "热"})),
      Ticks("复隔中特征", "复隔中特征:", Triples({"复", "隔", "中"})),
      Ticks("邻孤传特征", "邻孤传特征:", Triples({"邻", "孤", "传"})),
      Ticks("升降平特征", "升降平特征:", Triples({"升", "平", "降"})),
      Ticks("上下平特征", "上下平特征:", Occurring(Triples({"上", "下", "平"}), UpDownFlatPattern)),
      Ticks("大中小特征", "大中小特征:", Triples({"大", "中", "小"})),
  };
  trait.columns = 6;
  trait.example = "K|大中小特征:小大大,大大小";
  b.push_back(trait);

  RowBuilder odd = Row("奇偶过滤", "oddeven.html");
  odd.choices = {Ticks("奇偶型", "奇偶型:", Triples({"奇", "偶"}))};
  odd.columns = 4;
  odd.example = "D|奇偶型:奇奇奇,偶偶偶";
  b.push_back(odd);

  RowBuilder big = Row("大小过滤", "bigsmall.html");
  big.choices = {Ticks("大小型", "大小型:", Triples({"大", "小"}))};
  big.columns = 4;
  big.example = "D|大小型:大大大,小小小";
  b.push_back(big);

  RowBuilder prime = Row("质合过滤", "prime.html");
  prime.choices = {Ticks("质合型", "质合型:", Triples({"质", "合"}))};
  prime.columns = 4;
  prime.example = "K|质合型:质合质,合质合";
  b.push_back(prime);

  RowBuilder pair = Row("两码过滤", "twocode.html", "位置");
  // Each of the four choices offers the same 100 two-digit ticks, "00" to "99". Only the head,
  // "0:" to "3:", tells which positions the line means.
  pair.choices = {Ticks("百十位", "0:", Range(0, 99, 2)), Ticks("百个位", "1:", Range(0, 99, 2)),
                  Ticks("十个位", "2:", Range(0, 99, 2)), Ticks("任意两位", "3:", Range(0, 99, 2))};
  pair.columns = 10;
  pair.example = "K|3:13";
  b.push_back(pair);

  RowBuilder ac = Row("AC过滤", "acfilter.html");
  ac.choices = {Ticks("AC值", "AC值:", Range(1, 3))};
  ac.columns = 3;
  ac.example = "D|AC值:1";
  b.push_back(ac);

  RowBuilder count = Row("条件过滤", "condition.html");
  count.choices.push_back(Sets("数字", ":", 1, {"数字"}));
  // kDigitBounds: the example parses to the single group "0369" with lower 1 and upper 2.
  count.extra = LineExtra::kDigitBounds;
  count.example = "K|:0369,G个1-2";
  b.push_back(count);

  RowBuilder distance = Row("码距过滤", "code.html");
  // The ticks depend on CodeDistance over all numbers, computed when the table is built.
  distance.choices = {Ticks("码距值", "码距值:", OccurringValues(0, 16, CodeDistance))};
  distance.columns = 9;
  distance.example = "K|码距值:5,6,7";
  b.push_back(distance);

  RowBuilder road = Row("012路", "road012.html");
  road.choices = {Ticks("012路", "012路:", Triples({"0", "1", "2"}))};
  road.columns = 9;
  road.example = "D|012路:000,111,222";
  b.push_back(road);

  RowBuilder direct = Row("直选过滤", "direct.html");
  direct.choices.push_back(Typed("直选号码", "直选号码:", ValueKind::kNumbers));
  direct.example = "K|直选号码:123,456";
  b.push_back(direct);

  RowBuilder position = Row("定位过滤", "orientation.html", "位置");
  for (const char* word : {"百位过滤", "十位过滤", "个位过滤"})
    position.choices.push_back(Ticks(word, std::string(word) + ":", PositionItems()));
  position.columns = 4;
  position.example = "K|十位过滤:奇偶-奇,大小-大";
  b.push_back(position);

  return b;
}

}  // namespace

std::span<const RowBuilder> RowBuilders() {
  // Built on the first call and kept for the program's life, so the span and the pointers
  // FindRowBuilder hands out stay valid.
  static const std::vector<RowBuilder> kBuilders = MakeBuilders();
  return kBuilders;
}

const RowBuilder* FindRowBuilder(std::string_view row_key) {
  // Linear scan: the first builder with the key wins, and the result is nullptr when none has it.
  for (const RowBuilder& b : RowBuilders())
    if (b.row_key == row_key) return &b;
  return nullptr;
}

const RowBuilder* FindModuleBuilder(std::string_view module) {
  const FilterRowSpec* row = FindEditorRow(module);
  // Only a row whose editor module is exactly `module` leads to a builder. Otherwise, or when no
  // row is found, the result is nullptr.
  return row && row->editor.module == module ? FindRowBuilder(row->key) : nullptr;
}

const FilterRowSpec& BuilderRow(const RowBuilder& builder) {
  const int index = FindFilterRow(builder.row_key);
  // A builder without a filter row is treated as a programming error, not as bad user input.
  if (index < 0) throw std::logic_error("no filter row " + builder.row_key);
  return FilterRow(index);
}

LineTest BuilderTest(const RowBuilder& builder) {
  const FilterRowSpec& row = BuilderRow(builder);
  if (!row.line_test) throw std::logic_error("no line test for " + builder.row_key);
  // Returns a copy of the row's line test. A row without one throws, like a missing row.
  return *row.line_test;
}

}  // namespace kelto::editors
