// Scheme files come from anywhere: any bytes must give only three-digit bets, each line counted at
// most once as a bet or as skipped.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/indicators.h"
#include "workbench/schemes/scheme_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const kelto::schemes::SchemeText scheme = kelto::schemes::ParseSchemeText(bytes);
  for (const std::string& bet : scheme.bets) {
    if (!kelto::IsNumber(bet)) std::abort();
  }
  // Every CR and every LF may end a line.
  const std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r') +
                                                     std::count(bytes.begin(), bytes.end(), '\n')) +
                            1;
  if (scheme.skipped < 0 || scheme.bets.size() + static_cast<std::size_t>(scheme.skipped) > lines)
    std::abort();
  return 0;
}
