#include "engine/statistic_expansion.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "common/text.h"
#include "engine/condition_parse.h"
#include "engine/indicators.h"
#include "engine/relation_condition.h"
#include "engine/relation_fields.h"

namespace kelto {
namespace {

constexpr std::string_view kAllValues = "所有";

// The parts of a specification count "Q" field ":" lower "%-" upper "%".
struct Specification {
  int count = 0;
  std::string_view field;
  int lower = 0;
  int upper = 0;
};

bool ParseSpecification(std::string_view text, Specification& spec) {
  using condition::ParseDecimal;
  const std::size_t q = text.find('Q');
  if (q == std::string_view::npos || !ParseDecimal(text.substr(0, q), spec.count)) return false;
  const std::size_t colon = text.find(':', q);
  if (colon == std::string_view::npos) return false;
  spec.field = text.substr(q + 1, colon - q - 1);
  const std::size_t first_percent = text.find('%', colon);
  if (first_percent == std::string_view::npos ||
      !ParseDecimal(text.substr(colon + 1, first_percent - colon - 1), spec.lower))
    return false;
  const std::size_t dash = text.find('-', first_percent);
  if (dash == std::string_view::npos) return false;
  const std::size_t second_percent = text.find('%', dash);
  return second_percent != std::string_view::npos &&
         ParseDecimal(text.substr(dash + 1, second_percent - dash - 1), spec.upper);
}

// Index of the first value equal to `value`, or -1.
int IndexOf(const std::vector<std::string>& values, std::string_view value) {
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] == value) return static_cast<int>(i);
  return -1;
}

// Each condition of a premise list as its alternatives: a fixed condition is its own only
// alternative; a "所有" condition has one per value of its field (none for an unknown field, which
// leaves no combination). Empty when the product passes kMaxCombinations.
std::vector<std::vector<std::string>> PremiseAlternatives(std::string_view premise_list) {
  std::vector<std::vector<std::string>> alternatives;
  std::size_t combinations = 1;
  for (std::string_view condition : condition::SplitList(premise_list)) {
    const std::size_t eq = condition.find('=');
    if (eq == std::string_view::npos || condition.substr(eq + 1) != kAllValues) {
      alternatives.push_back({std::string(condition)});
      continue;
    }
    // Each value of the field becomes an alternative, under the condition's own subject prefix.
    // A condition without an "X|" prefix keeps none (it refers to the current draw anyway).
    std::string prefix;
    if (condition.size() >= 2 && condition[1] == '|' &&
        static_cast<unsigned char>(condition[0]) < 0x80)
      prefix = std::string(condition.substr(0, 2));
    std::vector<std::string> items;
    for (const std::string& item : FieldValueList(condition.substr(0, eq)))
      items.push_back(prefix + item);
    combinations *= items.size();  // an unknown field has no values, and so no combinations
    if (combinations > kMaxCombinations) return {};
    alternatives.push_back(std::move(items));
  }
  return alternatives;
}

// Counts the values of `field` that `draw` shows into `counts` (indexed like ValuesOfField).
void CountFieldValues(ConditionField field, const std::vector<std::string>& values,
                      const DrawRecord& draw, std::uint32_t* counts) {
  auto count = [&](std::string_view value) {
    int i = IndexOf(values, value);
    if (i >= 0) ++counts[i];
  };
  const std::string& r = draw.result;
  if (field == ConditionField::kDigit) {
    for (char c : r) count(std::string_view(&c, 1));  // a repeated digit counts twice
  } else if (field == ConditionField::kPair) {
    const std::string g = GroupForm(r);
    if (g.size() == 3) {
      count(std::string{g[0], g[1]});
      count(std::string{g[0], g[2]});
      count(std::string{g[1], g[2]});
    }
  } else {
    count(relation::FieldValue(field, {r, &draw, nullptr}));
  }
}

// The items whose share of the counted values lies inside the statistic's percent range, compared
// exactly in integers: lower × total ≤ 100 × count ≤ upper × total. No counted value picks nothing.
void AppendPicked(const Specification& spec, ConditionField field,
                  const std::vector<std::string>& values, const std::uint32_t* counts,
                  std::vector<std::string>& picked, const std::string& head,
                  ExpansionBudget* budget = nullptr) {
  std::int64_t total = 0;
  for (std::size_t i = 0; i < values.size(); ++i) total += counts[i];
  if (total == 0) return;
  const std::string name(relation::NameOfField(field));
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::int64_t share = 100 * static_cast<std::int64_t>(counts[i]);
    if (spec.lower * total <= share && share <= spec.upper * total) {
      if (budget && !budget->TakeLine(head.size() + name.size() + 1 + values[i].size())) return;
      picked.push_back(head + name + "=" + values[i]);
    }
  }
}

// Each premise slot's alternatives, parsed.
using ParsedSlots = std::vector<std::vector<std::vector<ParsedCondition>>>;

// The combinations `draw` satisfies (with `predecessor` as the draw before it), as mixed-radix
// indices, first slot slowest: a combination holds exactly when each of its conditions does, so
// they are found slot by slot.
void MatchedCombinations(const ParsedSlots& parsed, const DrawRecord& draw,
                         const DrawRecord& predecessor,
                         std::vector<std::vector<std::size_t>>& matched,
                         std::vector<std::size_t>& combos) {
  matched.resize(parsed.size());
  combos.assign(1, 0);
  for (std::size_t j = 0; j < parsed.size() && !combos.empty(); ++j) {
    matched[j].clear();
    for (std::size_t a = 0; a < parsed[j].size(); ++a)
      if (MatchParsedDrawConditions(parsed[j][a], draw, predecessor)) matched[j].push_back(a);
    std::vector<std::size_t> next;
    for (std::size_t head : combos)
      for (std::size_t a : matched[j]) next.push_back(head * parsed[j].size() + a);
    combos = std::move(next);
  }
}

}  // namespace

bool ExpansionBudget::TakeWork(std::size_t pairs, std::size_t condition_tests) {
  if (exhausted_ || pairs > kMaxExpansionPairs - pairs_ ||
      condition_tests > kMaxConditionTests - tests_) {
    exhausted_ = true;
    return false;
  }
  pairs_ += pairs;
  tests_ += condition_tests;
  return true;
}

bool ExpansionBudget::TakeLine(std::size_t bytes) {
  if (exhausted_ || lines_ >= kMaxExpandedLines || bytes > kMaxExpandedBytes - bytes_) {
    exhausted_ = true;
    return false;
  }
  ++lines_;
  bytes_ += bytes;
  return true;
}

std::string ExpansionLimitNotice() {
  return "统计条件展开已达上限（" + std::to_string(kMaxExpandedLines) + " 条、" +
         std::to_string(kMaxExpandedBytes >> 20) +
         " MB），其余统计条件未展开；过滤按已展开的条件进行。";
}

std::vector<std::string> ExpandAllValues(std::string_view premise_list) {
  const std::vector<std::vector<std::string>> alternatives = PremiseAlternatives(premise_list);
  if (alternatives.empty() && !condition::SplitList(premise_list).empty()) return {};
  std::vector<std::string> result{std::string()};
  for (std::size_t i = 0; i < alternatives.size(); ++i) {
    std::vector<std::string> next;
    next.reserve(result.size() * alternatives[i].size());
    for (const std::string& head : result)
      for (const std::string& alternative : alternatives[i])
        next.push_back(i == 0 ? alternative : head + "," + alternative);
    result = std::move(next);
  }
  return result;
}

std::vector<std::string> PickValuesByFrequency(std::string_view premise_list,
                                               std::string_view specification,
                                               std::span<const DrawRecord> history) {
  // A specification whose numbers do not parse picks nothing.
  Specification spec;
  if (!ParseSpecification(specification, spec)) return {};
  const ConditionField field = FieldOfName(spec.field);
  const std::vector<std::string>& values = relation::ValuesOfField(field);
  if (values.empty()) return {};
  const std::vector<ParsedCondition> premise = ParseDrawConditions(premise_list);
  std::vector<std::uint32_t> counts(values.size(), 0);
  // Walk the N newest draws; each one's predecessor is the draw after it in the list (the oldest
  // draw is its own predecessor). There are never more draws to walk than the history holds.
  const std::size_t rows =
      std::min<std::size_t>(static_cast<std::size_t>(spec.count), history.size());
  for (std::size_t i = 0; i < rows; ++i) {
    const DrawRecord& predecessor = i + 1 < history.size() ? history[i + 1] : history[i];
    if (MatchParsedDrawConditions(premise, history[i], predecessor))
      CountFieldValues(field, values, history[i], counts.data());
  }
  std::vector<std::string> picked;
  AppendPicked(spec, field, values, counts.data(), picked, "");
  return picked;
}

std::vector<std::string> ExpandStatisticLine(std::string_view line,
                                             std::span<const DrawRecord> history) {
  ExpansionBudget budget;
  return ExpandStatisticLine(line, history, budget);
}

std::vector<std::string> ExpandStatisticLine(std::string_view line,
                                             std::span<const DrawRecord> history,
                                             ExpansionBudget& budget) {
  if (budget.exhausted()) return {};
  const std::size_t t = line.find("T|");
  if (t == std::string_view::npos) return {};
  const std::string_view premise = condition::SkipGbk(line.substr(0, t), 2);
  const std::string_view after = line.substr(t + 2);
  const std::string kind(after.substr(0, text::Utf8OffsetOfGbk(after, 1)));
  const std::vector<std::string_view> specifications =
      condition::SplitList(condition::SkipGbk(after, 2));
  const std::vector<std::string> combinations = ExpandAllValues(premise);
  // Past the combination limit the line is as unreasonable as a premise with too many combinations,
  // and expands to nothing.
  if (combinations.empty() || combinations.size() * specifications.size() > kMaxCombinations)
    return {};

  // The result is what PickValuesByFrequency gives for every combination and specification, but the
  // history is walked once for each specification instead of once for each combination: a draw's
  // field values are computed once, and the combinations it satisfies are found slot by slot (a
  // combination holds for a draw exactly when each of its conditions does).
  const std::vector<std::vector<std::string>> slots = PremiseAlternatives(premise);
  // Each draw walked tests every alternative of every slot.
  std::size_t alternatives = 1;
  for (const std::vector<std::string>& slot : slots) alternatives += slot.size();
  std::size_t tests = 0;
  for (std::string_view text : specifications) {
    Specification spec;
    if (ParseSpecification(text, spec))
      tests += std::min<std::size_t>(static_cast<std::size_t>(spec.count), history.size()) *
               alternatives;
  }
  if (!budget.TakeWork(combinations.size() * specifications.size(), tests)) return {};
  ParsedSlots parsed(slots.size());
  for (std::size_t j = 0; j < slots.size(); ++j)
    for (const std::string& alternative : slots[j])
      parsed[j].push_back(ParseDrawConditions(alternative));

  struct Counted {
    Specification spec;
    ConditionField field = ConditionField::kUnknown;
    const std::vector<std::string>* values = nullptr;
    std::vector<std::uint32_t> counts;  // combination-major: counts[c * values + v]
  };
  std::vector<Counted> counted(specifications.size());
  std::vector<std::vector<std::size_t>> matched;
  std::vector<std::size_t> combos;
  for (std::size_t k = 0; k < specifications.size(); ++k) {
    Counted& c = counted[k];
    if (!ParseSpecification(specifications[k], c.spec)) continue;  // picks nothing
    c.field = FieldOfName(c.spec.field);
    c.values = &relation::ValuesOfField(c.field);
    if (c.values->empty()) continue;
    const std::size_t width = c.values->size();
    c.counts.assign(combinations.size() * width, 0);
    std::vector<std::uint32_t> draw_counts(width);
    const std::size_t rows =
        std::min<std::size_t>(static_cast<std::size_t>(c.spec.count), history.size());
    for (std::size_t i = 0; i < rows; ++i) {
      const DrawRecord& draw = history[i];
      const DrawRecord& predecessor = i + 1 < history.size() ? history[i + 1] : history[i];
      MatchedCombinations(parsed, draw, predecessor, matched, combos);
      if (combos.empty()) continue;
      std::fill(draw_counts.begin(), draw_counts.end(), 0);
      CountFieldValues(c.field, *c.values, draw, draw_counts.data());
      for (std::size_t combo : combos)
        for (std::size_t v = 0; v < width; ++v) c.counts[combo * width + v] += draw_counts[v];
    }
  }
  std::vector<std::string> lines;
  for (std::size_t combo = 0; combo < combinations.size(); ++combo) {
    const std::string head = "I|" + combinations[combo] + "T|" + kind + ":";
    for (const Counted& c : counted) {
      if (budget.exhausted()) return lines;
      if (!c.counts.empty())
        AppendPicked(c.spec, c.field, *c.values, c.counts.data() + combo * c.values->size(), lines,
                     head, &budget);
    }
  }
  return lines;
}

std::vector<std::string> ExpandStatisticLines(const std::vector<std::string>& lines,
                                              std::span<const DrawRecord> history,
                                              ExpansionBudget* budget) {
  ExpansionBudget own;
  if (!budget) budget = &own;
  std::vector<std::string> result;
  std::vector<std::string> expansions;
  for (const std::string& line : lines) {
    if (line.find('%') == std::string::npos) {
      result.push_back(line);
      continue;
    }
    for (std::string& expanded : ExpandStatisticLine(line, history, *budget))
      expansions.push_back(std::move(expanded));
  }
  for (std::string& expanded : expansions) result.push_back(std::move(expanded));
  return result;
}

struct StatisticExpander::Statistic {
  bool expands = false;            // has "T|" and a reasonable number of combinations
  std::vector<std::string> heads;  // per combination: "I|" + combination + "T|" + kind + ":"
  ParsedSlots parsed;
  std::size_t alternatives = 1;  // what one walked draw costs the budget in condition tests
  struct Counted {
    bool parsed = false;  // the line's position/count numbers parse
    Specification spec;
    ConditionField field = ConditionField::kUnknown;
    std::string name;
    const std::vector<std::string>* values = nullptr;
    std::vector<std::int64_t> counts;  // combination-major, as in ExpandStatisticLine
  };
  std::vector<Counted> counted;
  std::vector<std::string> specification_texts;  // owned: the Specifications view them
  // Compiled lines by (combination, specification, value), made when first picked.
  std::unordered_map<std::uint64_t, CompiledLine> compiled;
  // Per combination, its premise as a line without conclusion, made when first asked.
  std::vector<std::optional<CompiledLine>> premises;

  // Adds (`sign` 1) or takes away (-1) the values `draw` shows to the counts of the
  // specifications `takes` accepts (by index).
  template <typename Takes>
  void Apply(const DrawRecord& draw, const DrawRecord& predecessor, int sign, Takes&& takes) {
    MatchedCombinations(parsed, draw, predecessor, matched, combos);
    if (combos.empty()) return;
    for (std::size_t k = 0; k < counted.size(); ++k) {
      Counted& c = counted[k];
      if (c.counts.empty() || !takes(k)) continue;
      const std::size_t width = c.values->size();
      draw_counts.assign(width, 0);
      CountFieldValues(c.field, *c.values, draw, draw_counts.data());
      for (std::size_t combo : combos)
        for (std::size_t v = 0; v < width; ++v)
          c.counts[combo * width + v] += sign * static_cast<std::int64_t>(draw_counts[v]);
    }
  }
  std::vector<std::vector<std::size_t>> matched;
  std::vector<std::size_t> combos;
  std::vector<std::uint32_t> draw_counts;
};

StatisticExpander::StatisticExpander(const std::vector<std::string>& lines, LineTest test)
    : test_(test) {
  for (const std::string& line : lines) {
    if (line.find('%') == std::string::npos) {
      fixed_.push_back(CompiledLine::Compile(line, test));
      continue;
    }
    auto stat = std::make_unique<Statistic>();
    const std::size_t t = line.find("T|");
    if (t != std::string::npos) {
      const std::string_view text(line);
      const std::string_view premise = condition::SkipGbk(text.substr(0, t), 2);
      const std::string_view after = text.substr(t + 2);
      const std::string kind(after.substr(0, text::Utf8OffsetOfGbk(after, 1)));
      for (std::string_view spec : condition::SplitList(condition::SkipGbk(after, 2)))
        stat->specification_texts.emplace_back(spec);
      const std::vector<std::string> combinations = ExpandAllValues(premise);
      stat->expands = !combinations.empty() &&
                      combinations.size() * stat->specification_texts.size() <= kMaxCombinations;
      if (stat->expands) {
        for (const std::string& combination : combinations)
          stat->heads.push_back("I|" + combination + "T|" + kind + ":");
        const std::vector<std::vector<std::string>> slots = PremiseAlternatives(premise);
        stat->parsed.resize(slots.size());
        for (std::size_t j = 0; j < slots.size(); ++j) {
          stat->alternatives += slots[j].size();
          for (const std::string& alternative : slots[j])
            stat->parsed[j].push_back(ParseDrawConditions(alternative));
        }
        stat->counted.resize(stat->specification_texts.size());
        for (std::size_t k = 0; k < stat->counted.size(); ++k) {
          Statistic::Counted& c = stat->counted[k];
          c.parsed = ParseSpecification(stat->specification_texts[k], c.spec);
          if (!c.parsed) continue;
          c.field = FieldOfName(c.spec.field);
          c.name = std::string(relation::NameOfField(c.field));
          c.values = &relation::ValuesOfField(c.field);
          if (!c.values->empty()) c.counts.assign(combinations.size() * c.values->size(), 0);
        }
      }
    }
    statistics_.push_back(std::move(stat));
  }
}

StatisticExpander::~StatisticExpander() = default;

void StatisticExpander::Count(std::span<const DrawRecord> history) {
  for (auto& stat : statistics_) {
    if (!stat->expands) continue;
    std::size_t deepest = 0;
    for (Statistic::Counted& c : stat->counted) {
      std::fill(c.counts.begin(), c.counts.end(), 0);
      if (!c.counts.empty())
        deepest = std::max(
            deepest, std::min<std::size_t>(static_cast<std::size_t>(c.spec.count), history.size()));
    }
    for (std::size_t i = 0; i < deepest; ++i) {
      const DrawRecord& predecessor = i + 1 < history.size() ? history[i + 1] : history[i];
      // The i-th newest draw is walked by the specifications that walk more than i draws.
      stat->Apply(history[i], predecessor, 1, [&](std::size_t k) {
        return i < std::min<std::size_t>(static_cast<std::size_t>(stat->counted[k].spec.count),
                                         history.size());
      });
    }
  }
}

// `history` is `older` without its newest draw: that draw leaves every window, and where a window
// keeps its length the draw after its old end comes in. A draw's predecessor is the same in both
// histories (the oldest draw is its own).
void StatisticExpander::Step(std::span<const DrawRecord> older,
                             std::span<const DrawRecord> history) {
  for (auto& stat : statistics_) {
    if (!stat->expands) continue;
    for (std::size_t k = 0; k < stat->counted.size(); ++k) {
      Statistic::Counted& c = stat->counted[k];
      if (c.counts.empty()) continue;
      const auto count = static_cast<std::size_t>(c.spec.count);
      const std::size_t old_rows = std::min(count, older.size());
      const std::size_t new_rows = std::min(count, history.size());
      auto apply_one = [&](const DrawRecord& draw, const DrawRecord& predecessor, int sign) {
        stat->Apply(draw, predecessor, sign, [k](std::size_t other) { return other == k; });
      };
      if (old_rows > 0) apply_one(older[0], older.size() > 1 ? older[1] : older[0], -1);
      if (new_rows == old_rows && new_rows > 0) {
        const std::size_t last = new_rows - 1;
        apply_one(history[last], last + 1 < history.size() ? history[last + 1] : history[last], 1);
      }
    }
  }
}

const std::vector<CompiledLine>& StatisticExpander::Lines(std::span<const DrawRecord> history,
                                                          ExpansionBudget& budget,
                                                          const RunContext* run) {
  const bool same =
      counted_once_ && history.data() == counted_.data() && history.size() == counted_.size();
  const bool one_back = counted_once_ && !counted_.empty() &&
                        history.data() == counted_.data() + 1 &&
                        history.size() + 1 == counted_.size();
  if (one_back)
    Step(counted_, history);
  else if (!same)
    Count(history);
  counted_ = history;
  counted_once_ = true;

  lines_ = fixed_;
  for (auto& stat : statistics_) {
    if (budget.exhausted() || !stat->expands) continue;
    std::size_t tests = 0;
    for (const Statistic::Counted& c : stat->counted)
      if (c.parsed)
        tests += std::min<std::size_t>(static_cast<std::size_t>(c.spec.count), history.size()) *
                 stat->alternatives;
    if (!budget.TakeWork(stat->heads.size() * stat->counted.size(), tests)) continue;
    for (std::size_t combo = 0; combo < stat->heads.size() && !budget.exhausted(); ++combo) {
      const std::string& head = stat->heads[combo];
      // Every line of a combination has its premise: when that fails on the run's previous draw,
      // none of them applies (each holds for every number), and they are counted, not made.
      if (run && stat->premises.size() <= combo) stat->premises.resize(stat->heads.size());
      if (run && !stat->premises[combo]) stat->premises[combo] = CompiledLine::Compile(head, test_);
      const bool applies = !run || !stat->premises[combo]->HoldsForEveryNumber(*run);
      for (std::size_t k = 0; k < stat->counted.size() && !budget.exhausted(); ++k) {
        const Statistic::Counted& c = stat->counted[k];
        if (c.counts.empty()) continue;
        const std::size_t width = c.values->size();
        const std::int64_t* counts = c.counts.data() + combo * width;
        std::int64_t total = 0;
        for (std::size_t v = 0; v < width; ++v) total += counts[v];
        if (total == 0) continue;
        for (std::size_t v = 0; v < width; ++v) {
          const std::int64_t share = 100 * counts[v];
          if (!(c.spec.lower * total <= share && share <= c.spec.upper * total)) continue;
          const std::string& value = (*c.values)[v];
          if (!budget.TakeLine(head.size() + c.name.size() + 1 + value.size())) break;
          if (!applies) continue;
          const std::uint64_t key =
              (static_cast<std::uint64_t>(combo) * stat->counted.size() + k) * 256 + v;
          auto found = stat->compiled.find(key);
          if (found == stat->compiled.end())
            found = stat->compiled
                        .emplace(key, CompiledLine::Compile(head + c.name + "=" + value, test_))
                        .first;
          lines_.push_back(found->second);
        }
      }
    }
  }
  return lines_;
}

}  // namespace kelto
