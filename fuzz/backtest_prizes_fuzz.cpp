// Any byte string as the prizes of `kelto backtest --prizes`: accepted only as three bounded whole
// numbers, which read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "validation/backtest/backtest_pricing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelto::backtest;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Prizes prizes{7, 8, 9};
  if (!ParsePrizes(text, prizes)) {
    if (!(prizes == Prizes{7, 8, 9})) __builtin_trap();  // a refused text changes nothing
    return 0;
  }
  for (std::int64_t p : {prizes.direct, prizes.group_three, prizes.group_six})
    if (p < 0 || p > kMaxPrize) __builtin_trap();
  Prizes again;
  const std::string written = std::to_string(prizes.direct) + "," +
                              std::to_string(prizes.group_three) + "," +
                              std::to_string(prizes.group_six);
  if (!ParsePrizes(written, again) || !(again == prizes)) __builtin_trap();
  (void)BetWinnings(text.substr(0, 3), "123", size % 2 == 0, prizes);
  return 0;
}
