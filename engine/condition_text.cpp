#include "engine/condition_text.h"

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
  for (std::size_t i = 0; i < lines_.size(); ++i) skip_[i] = lines_[i].HoldsForEveryNumber(context);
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
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (skip_[i]) continue;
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
      holds = line.Holds(number, context);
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
    if (!lines_[i].Holds(number, context)) failing.push_back(i);
  }
  return failing;
}

}  // namespace kelto
