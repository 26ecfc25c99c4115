// The XML the program reads from outside: the update description from the web and
// Data/SoftInfo.xml.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/soft_info.h"
#include "launcher/refresher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kelto::TRefresher refresher(bytes);
  refresher.CheckVersion("1.0.0");
  kelto::SoftInfo info;
  std::string error;
  kelto::ParseSoftInfo(bytes, "fuzz", info, error);
  return 0;
}
