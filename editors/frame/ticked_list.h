#pragma once

#include <span>
#include <string>
#include <string_view>

// The rows of the editors that tick names from a fixed list (sum tails, intelligent-filter
// categories): "K|" (keep) or "D|" (remove), a label, ":", then the ticked names in list order joined
// by ',', e.g. D|和尾值:1,3,8 or K|:组选过滤,和尾过滤.
namespace kelto::editors {

std::string TickedListCondition(bool keep, std::string_view label,
                                std::span<const char* const> names, std::span<const bool> ticked);

// A row read back: returns whether it keeps ("K|" anywhere in it); every piece after its first ':'
// that equals a name ticks that name's box (`ticked` is cleared first), other pieces are ignored.
bool ParseTickedList(std::string_view row, std::span<const char* const> names,
                     std::span<bool> ticked);

}  // namespace kelto::editors
