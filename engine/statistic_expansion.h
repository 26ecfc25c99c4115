#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/draw_history.h"

// Statistical lines: relation lines whose conclusion is mined from history. "I|" + premise + "T|" +
// kind + ":" + specifications, where a premise value may be "所有" (every value of its field) and a
// specification reads count "Q" field ":" lower "%-" upper "%" (100Q和值:10%-30%). Each is expanded
// once per run into ordinary relation lines. `history` is always the draws before the issue being
// bet on, newest first.
namespace kelto {

// A premise list with every "所有" condition replaced by each value of its field, as the cartesian
// product in condition order (the first condition varies slowest), each combination joined with
// ",". C|大小比=所有,F|余数=1 gives four lists, C|大小比=0:3,F|余数=1 to C|大小比=3:0,F|余数=1.
// Combinations are not cut at 255 bytes: the engine keeps lines of any length.
// A premise with more than kMaxCombinations combinations is beyond any sensible statistic (and
// would stall the run): it expands to nothing.
inline constexpr std::size_t kMaxCombinations = 10000;
std::vector<std::string> ExpandAllValues(std::string_view premise_list);

// The field "=" value items of `specification` whose share of all values counted lies inside its
// percent range, in the order of FieldValueList. The first N draws of `history` are walked; a draw
// counts when MatchDrawConditions(premise, draw, the draw before it) holds (the oldest draw is its
// own predecessor). A specification whose numbers do not parse, an unknown field, or no counted
// value at all picks nothing. Shares are compared exactly in integers: lower × total ≤ 100 × count
// ≤ upper × total.
std::vector<std::string> PickValuesByFrequency(std::string_view premise_list,
                                               std::string_view specification,
                                               std::span<const DrawRecord> history);

// The relation lines of one statistical line, "I|" + combination + "T|" + kind + ":" + item per
// picked item, for every combination (in order) and every specification (in order). A line without
// "T|" has no conclusion to mine and expands to nothing; so does a line whose combinations times
// specifications exceed kMaxCombinations (each pair walks the history once).
std::vector<std::string> ExpandStatisticLine(std::string_view line,
                                             std::span<const DrawRecord> history);

// `lines` with every line that contains "%" replaced by its expansion: the other lines keep their
// places and the expansions follow them, in the order of the statistical lines.
std::vector<std::string> ExpandStatisticLines(const std::vector<std::string>& lines,
                                              std::span<const DrawRecord> history);

}  // namespace kelto
