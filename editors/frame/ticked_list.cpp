/*
 * Turns a set of ticked names into a keep or remove condition, and reads such a row back into
 * ticks. Both directions walk the same name list, so a composed row parses back to the same ticks.
 */
#include "editors/frame/ticked_list.h"

#include <algorithm>

#include "editors/frame/delimited_text.h"

namespace kelto::editors {

std::string TickedListCondition(bool keep, std::string_view label,
                                std::span<const char* const> names, std::span<const bool> ticked) {
  std::string condition = keep ? "K|" : "D|";
  condition.append(label).append(":");
  bool first = true;
  // Only indexes present in both spans count. With nothing ticked the condition ends at the colon,
  // e.g. "D|和尾值:".
  for (std::size_t i = 0; i < names.size() && i < ticked.size(); ++i) {
    if (!ticked[i]) continue;
    if (!first) condition += ',';
    condition += names[i];
    first = false;
  }
  return condition;
}

bool ParseTickedList(std::string_view row, std::span<const char* const> names,
                     std::span<bool> ticked) {
  std::fill(ticked.begin(), ticked.end(), false);
  const std::string text = RowTextForParsing(row);
  const std::size_t colon = text.find(':');
  const std::string_view list =
      colon == std::string::npos ? std::string_view(text) : std::string_view(text).substr(colon + 1);
  for (const std::string& piece : SplitDelimited(list, ',')) {
    for (std::size_t i = 0; i < names.size() && i < ticked.size(); ++i)
      if (piece == names[i]) ticked[i] = true;
  }
  // "K|" is looked for anywhere in the text, not only at its start, so a row carrying neither mark
  // reads as remove.
  return text.find("K|") != std::string::npos;
}

}  // namespace kelto::editors
