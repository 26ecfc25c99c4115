// Draw-history files come from anywhere: any bytes must parse to draws or to one named bad line,
// and the statements' dialect step must take any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "database/jet_dialect.h"
#include "engine/indicators.h"
#include "workbench/update/draw_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  kelto::DrawFile file = kelto::ParseDrawFile(text);
  if (file.ok()) {
    for (const kelto::DrawLine& d : file.draws)
      if (!kelto::IsNumber(d.result()) || (d.has_date() && !kelto::IsDrawDate(d.date())))
        std::abort();
  } else if (file.error_line <= 0 || file.error.empty()) {
    std::abort();
  }
  (void)kelto::JetToSqlite(text);
  return 0;
}
