#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/export.h"

// Data/SoftInfo.xml: the installed version (the text of the document element's first child) and,
// after it, the addresses of the vendor's three sites. An empty address means that site is not
// configured.
//
//   <SoftInfo><Version>1.0.0</Version><MainSite/><ForumSite/><StatSite/></SoftInfo>
namespace kelto {

struct SoftInfo {
  std::string version;
  std::string main_site;
  std::string forum_site;
  std::string stat_site;
};

// Reads the file. False, with a reason in `error`, when it is missing, malformed or has no first
// child with a text.
KELTO_COMMON_API bool ReadSoftInfo(const std::filesystem::path& path, SoftInfo& info,
                                   std::string& error);

// The same from the file's bytes (GBK); `source` names them in the error.
KELTO_COMMON_API bool ParseSoftInfo(std::string_view bytes, const std::string& source,
                                    SoftInfo& info, std::string& error);

// Data/SoftInfo.xml under the program folder.
KELTO_COMMON_API std::filesystem::path SoftInfoPath();

}  // namespace kelto
