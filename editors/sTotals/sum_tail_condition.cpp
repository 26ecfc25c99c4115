#include "editors/sTotals/sum_tail_condition.h"

#include "editors/frame/delimited_text.h"

namespace kelto::editors {

std::string SumTailCondition(bool keep, const SumTails& ticked) {
  std::string condition = keep ? "K|和尾值:" : "D|和尾值:";
  bool first = true;
  for (int digit = 0; digit < 10; ++digit) {
    if (!ticked[digit]) continue;
    if (!first) condition += ',';
    condition += static_cast<char>('0' + digit);
    first = false;
  }
  return condition;
}

SumTailRow ParseSumTailRow(std::string_view row) {
  const std::string text = RowTextForParsing(row);
  SumTailRow parsed;
  parsed.keep = text.find("K|") != std::string::npos;
  const std::size_t colon = text.find(':');
  const std::string_view list = colon == std::string::npos
                                    ? std::string_view(text)
                                    : std::string_view(text).substr(colon + 1);
  for (const std::string& piece : SplitDelimited(list, ',')) {
    if (piece.size() == 1 && piece[0] >= '0' && piece[0] <= '9')
      parsed.ticked[piece[0] - '0'] = true;
  }
  return parsed;
}

}  // namespace kelto::editors
