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
  if (test == LineTest::kSuperRelation) lines = ExpandStatisticLines(lines, context.earlier());
  return FromLines(lines, test);
}

TextVerdict CompiledConditionText::Test(std::string_view number, const RunContext& context) const {
  if (run_of_skips_ != context.id()) {
    skip_.assign(lines_.size(), 0);
    for (std::size_t i = 0; i < lines_.size(); ++i)
      skip_[i] = lines_[i].HoldsForEveryNumber(context);
    run_of_skips_ = context.id();
  }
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
      }
    } else {
      holds = line.Holds(number, context);
    }
    if (holds) continue;
    if (upper > 0 && failed < upper) {
      ++failed;
      continue;
    }
    return {false, failed};
  }
  return {lower <= failed && failed <= upper, failed};
}

}  // namespace kelto
