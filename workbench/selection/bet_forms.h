#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pure list operations behind bet generation and the conversion buttons. The model around them
// (number_selection.h) adds the checks, messages and button states.
namespace kelto {

inline constexpr std::string_view kDirectBet = "直选投注";
inline constexpr std::string_view kGroupBet = "组合投注";
inline constexpr std::string_view kGroupThreeBet = "组3单投";
inline constexpr std::string_view kGroupSixBet = "组6单投";

// Every hundreds-tens-units combination of the three selections, hundreds outermost, each selection
// in its text order. For a group bet type the numbers become their group forms, sorted, each once,
// kept when they match the type ("组合投注": not three equal digits; "组3单投": exactly two equal;
// "组6单投": three different).
std::vector<std::string> GenerateBets(std::string_view hundreds, std::string_view tens,
                                      std::string_view units, std::string_view bet_type);

// Group forms of the rows that are three digits, sorted, each once, then filtered. Rows that are
// not three digits are skipped.
std::vector<std::string> GroupSixForms(const std::vector<std::string>& rows);
std::vector<std::string> GroupThreeForms(const std::vector<std::string>& rows);
std::vector<std::string> GroupForms(const std::vector<std::string>& rows);  // drops triples only

// The six arrangements of every three-digit row, sorted, each once (112 gives 112, 121, 211).
std::vector<std::string> DirectArrangements(const std::vector<std::string>& rows);

// Ascending, each bet once.
std::vector<std::string> MergeBets(const std::vector<std::string>& rows);

}  // namespace kelto
