#pragma once

#include <string>
#include <string_view>

// The issue forms of the draw characteristics: the history is the draws before `issue` in the draw
// database, read through the named queries. The same computation as the row forms of
// characteristics.h, so an issue form and a row form over the same draws always agree. A query that
// cannot run counts as no earlier draw.
namespace kelto {

std::string GetCWHDigits(std::string_view issue);  // "C=...;W=...;H=..." over the 7 draws before
std::string GetRSMDigits(std::string_view issue);  // "R=...;S=...;M=..." over the 2 draws before
std::string GetNAPDigits(std::string_view issue);  // "N=...;A=...;P=..." against the draw before

std::string GetCWHCharacter(std::string_view issue, std::string_view number);
std::string GetRSMCharacter(std::string_view issue, std::string_view number);
std::string GetNAPCharacter(std::string_view issue, std::string_view number);
// Rise/flat/fall against the draw before `issue`; empty when there is none.
std::string GetAELCharacter(std::string_view issue, std::string_view number);

}  // namespace kelto
