#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/export.h"
#include "common/game.h"

// Data/SoftInfo.xml: the installed version (the text of the document element's first child) and,
// after it, the addresses of the vendor's three sites. An empty address means that site is not
// configured. The main site also serves the 排列三 draw updates; Fc3dSite serves those of 福彩3D.
//
//   <SoftInfo><Version>1.0.0</Version><MainSite/><ForumSite/><StatSite/><Fc3dSite/></SoftInfo>
namespace kelto {

struct SoftInfo {
  std::string version;
  std::string main_site;
  std::string forum_site;
  std::string stat_site;
  std::string fc3d_site;
};

// The site `game`'s draws are updated from: the element its site_setting names.
KELTO_COMMON_API const std::string& DrawSite(const SoftInfo& info, const Game& game);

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
