// Report bytes turned into terminal text piece by piece: however the bytes are cut into pieces,
// the text is the whole decoded at once with each CR LF made an LF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/terminal_text.h"
#include "common/text.h"

namespace {

std::string Convert(std::string_view bytes, std::size_t cut) {
  std::ostringstream out;
  {
    kelto::cli::TerminalText text(out);
    text.Write(bytes.substr(0, cut));
    text.Write(bytes.substr(cut));
  }
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses where the rest is cut.
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string expected = kelto::text::GbkToUtf8(bytes);
  for (std::size_t at = expected.find("\r\n"); at != std::string::npos;
       at = expected.find("\r\n", at))
    expected.erase(at, 1);
  if (Convert(bytes, bytes.size()) != expected) std::abort();
  if (Convert(bytes, data[0] % (bytes.size() + 1)) != expected) std::abort();
  return 0;
}
