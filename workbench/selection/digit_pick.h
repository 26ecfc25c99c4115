#pragma once

#include <random>
#include <span>
#include <string>
#include <string_view>

// One position's digit selection: the chosen digits as characters, ascending, each at most once
// ("0123456789" all, "" none). A text that came from a settings file may hold anything; the
// operations leave such a text alone where sorting it would change its meaning.
namespace kelto {

inline constexpr std::string_view kAllDigits = "0123456789";

// Adds the digit when absent, removes it when present, then sorts the text if it holds digits only.
std::string ToggleDigit(std::string_view selection, char digit);

bool IsDigitChosen(std::string_view selection, char digit);

// The quick-select list of a position: "选号" (index 0, the list's resting item) and its 16 items.
std::span<const std::string_view> QuickSelectItems();

// The selection that quick-select item `index` gives, from the selection before the choice (which
// only "反选" reads). "机选" draws from `random`; an unknown index gives an empty selection.
std::string ApplyQuickSelect(int index, std::string_view previous, std::mt19937& random);

// "机选": a count 0-10, that many digits 0-9 with repetition, sorted, repeats dropped. May be
// empty.
std::string RandomDigitPick(std::mt19937& random);

}  // namespace kelto
