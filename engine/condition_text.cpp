#include "engine/condition_text.h"

#include <algorithm>
#include <bit>

#include "engine/run_context.h"
#include "engine/statistic_expansion.h"

namespace kelto {

std::vector<std::string> SplitConditionText(std::string_view condition_text) {
  std::vector<std::string> lines;
  std::string line;
  auto flush = [&] {
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
  };
  for (char c : condition_text) {
    if (c == ' ' || c == '\n') continue;
    if (c == '\r') {
      flush();
      continue;
    }
    line += c;
  }
  flush();
  return lines;
}

CompiledConditionText CompiledConditionText::FromLines(const std::vector<std::string>& lines,
                                                       LineTest test) {
  CompiledConditionText text;
  text.lines_.reserve(lines.size());
  for (const std::string& line : lines) {
    if (!line.empty()) text.lines_.push_back(CompiledLine::Compile(line, test));
  }
  return text;
}

CompiledConditionText CompiledConditionText::FromCompiled(std::vector<CompiledLine> lines) {
  CompiledConditionText text;
  text.lines_ = std::move(lines);
  return text;
}

bool CompiledConditionText::NumberOnly() const {
  for (const CompiledLine& line : lines_)
    if (!line.NumberOnly()) return false;
  return true;
}

CompiledConditionText CompiledConditionText::Compile(std::string_view condition_text, LineTest test,
                                                     const RunContext& context) {
  std::vector<std::string> lines = SplitConditionText(condition_text);
  if (test == LineTest::kSuperRelation)
    lines = ExpandStatisticLines(lines, context.earlier(), &context.expansion_budget());
  return FromLines(lines, test);
}

void CompiledConditionText::PrepareSkips(const RunContext& context) const {
  if (run_of_skips_ == context.id()) return;
  skip_.assign(lines_.size(), 0);
  walked_.clear();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    skip_[i] = lines_[i].HoldsForEveryNumber(context);
    if (!skip_[i]) walked_.push_back(static_cast<std::uint32_t>(i));
  }
  run_of_skips_ = context.id();
}

// One walk for the run and for its explanation, so the two cannot disagree; the explaining
// branches compile away from the run's instance.
template <bool kExplain>
TextVerdict CompiledConditionText::Walk(std::string_view number, const RunContext& context,
                                        TextExplanation* explanation) const {
  PrepareSkips(context);
  int failed = 0;
  int lower = 0;
  int upper = 0;
  // Skipped lines hold for every number: only the others are walked.
  for (const std::uint32_t i : walked_) {
    const CompiledLine& line = lines_[i];
    bool holds;
    if (line.kind() == LineKind::kBand) {
      // A band takes effect from where it stands. A band whose bounds do not parse is a malformed
      // line: it fails like any other malformed line and leaves the band as it was.
      holds = line.band_valid();
      if (holds) {
        lower = line.band_lower();
        upper = line.band_upper();
        if constexpr (kExplain) explanation->band_line = static_cast<int>(i);
      }
    } else {
      holds = line.HoldsWhereApplies(number, context);
    }
    if (holds) continue;
    if constexpr (kExplain) explanation->failed.push_back(i);
    if (upper > 0 && failed < upper) {
      ++failed;
      continue;
    }
    return {false, failed};
  }
  return {lower <= failed && failed <= upper, failed};
}

TextVerdict CompiledConditionText::Test(std::string_view number, const RunContext& context) const {
  return Walk<false>(number, context, nullptr);
}

TextExplanation CompiledConditionText::Explain(std::string_view number,
                                               const RunContext& context) const {
  TextExplanation explanation;
  explanation.verdict = Walk<true>(number, context, &explanation);
  return explanation;
}

std::vector<std::size_t> CompiledConditionText::FailingLines(std::string_view number,
                                                             const RunContext& context) const {
  PrepareSkips(context);
  std::vector<std::size_t> failing;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (skip_[i] || lines_[i].kind() == LineKind::kBand) continue;
    if (!lines_[i].HoldsWhereApplies(number, context)) failing.push_back(i);
  }
  return failing;
}

std::bitset<1000> CompiledConditionText::FailingNumbers(const RunContext& context) const {
  PrepareSkips(context);
  std::size_t first = 0;
  int lower = 0;
  int upper = 0;
  if (!walked_.empty() && lines_[walked_[0]].kind() == LineKind::kBand &&
      lines_[walked_[0]].band_valid()) {
    lower = lines_[walked_[0]].band_lower();
    upper = lines_[walked_[0]].band_upper();
    first = 1;
  }
  bool by_sets = true;
  for (std::size_t w = first; w < walked_.size() && by_sets; ++w)
    by_sets = lines_[walked_[w]].kind() != LineKind::kBand;
  std::bitset<1000> failing;
  char number[3];
  const auto spell = [&number](std::size_t n) {
    number[0] = static_cast<char>('0' + n / 100);
    number[1] = static_cast<char>('0' + n / 10 % 10);
    number[2] = static_cast<char>('0' + n % 10);
    return std::string_view(number, 3);
  };
  if (!by_sets) {
    for (std::size_t n = 0; n < 1000; ++n) failing.set(n, !Test(spell(n), context).holds);
    return failing;
  }
  // With the band first, the walk fails a number exactly when the count of its failing lines lies
  // outside the band (a failure past the upper bound ends the walk, and more failures can only
  // stay outside). So each line is judged for all numbers at once (kept verdicts where the line
  // keeps them) and the counts are summed as binary digits over whole sets: plane k holds bit k of
  // every number's count, and a count that runs past the planes is out of the band anyway.
  const int most = std::max(upper, lower) + 1;
  std::vector<std::bitset<1000>> planes(
      static_cast<std::size_t>(std::bit_width(static_cast<unsigned>(most))));
  std::bitset<1000> past;
  const auto count_failures = [&](const std::bitset<1000>& holds) {
    std::bitset<1000> carry = ~holds;
    for (std::bitset<1000>& plane : planes) {
      if (carry.none()) break;
      const std::bitset<1000> next = plane & carry;
      plane ^= carry;
      carry = next;
    }
    past |= carry;
  };
  // Lines that keep their verdicts give them for all numbers at once; the others are judged
  // number by number, each number by all of them in turn (the context keeps one number's values).
  std::vector<const CompiledLine*> judged;
  std::vector<const CompiledLine*> unknown;  // keep verdicts, not yet for every number
  for (std::size_t w = first; w < walked_.size(); ++w)
    if (lines_[walked_[w]].KeepsVerdicts() && !lines_[walked_[w]].KnowsEveryNumber())
      unknown.push_back(&lines_[walked_[w]]);
  for (std::size_t n = 0; n < 1000 && !unknown.empty(); ++n) {
    const std::string_view number = spell(n);
    for (const CompiledLine* line : unknown) line->HoldsWhereApplies(number, context);
  }
  for (std::size_t w = first; w < walked_.size(); ++w) {
    const CompiledLine& line = lines_[walked_[w]];
    if (line.KeepsVerdicts()) {
      count_failures(line.AllHoldWhereApplies(context));
    } else {
      std::bitset<1000> holds;
      if (line.AllHold(context, holds))
        count_failures(holds);
      else
        judged.push_back(&line);
    }
  }
  if (!judged.empty()) {
    std::vector<std::bitset<1000>> holds(judged.size());
    for (std::size_t n = 0; n < 1000; ++n) {
      const std::string_view number = spell(n);
      for (std::size_t j = 0; j < judged.size(); ++j)
        holds[j].set(n, judged[j]->Holds(number, context));
    }
    for (const std::bitset<1000>& h : holds) count_failures(h);
  }
  for (std::size_t n = 0; n < 1000; ++n) {
    int count = 0;
    for (std::size_t k = 0; k < planes.size(); ++k) count |= planes[k].test(n) << k;
    failing.set(n, past.test(n) || count < lower || count > upper);
  }
  return failing;
}

}  // namespace kelto
