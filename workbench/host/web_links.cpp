/*
 * Turns a vendor site and a page path into an address, using the site addresses from the SoftInfo
 * data. When the address comes back empty, the user is told which entry to fill in.
 */
#include "workbench/host/web_links.h"

#include "common/http_client.h"
#include "common/soft_info.h"

namespace kelto {
namespace {

const char* SiteName(VendorSite site) {
  switch (site) {
    case VendorSite::kMain:
      return "MainSite（公司主页）";
    case VendorSite::kForum:
      return "ForumSite（论坛）";
    case VendorSite::kStat:
      return "StatSite（统计网站）";
  }
  return "";
}

}  // namespace

std::string WebLinks::PageUrl(VendorSite site, std::string_view path, Prompter& prompter) {
  // Any value other than kMain and kForum falls through to the stat site address.
  const std::string& address = site == VendorSite::kMain    ? info_.main_site
                               : site == VendorSite::kForum ? info_.forum_site
                                                            : info_.stat_site;
  std::string url = http::SiteUrl(address, std::string(path));
  if (url.empty()) {
    // The prompt is shown on every call that finds no address, and the caller still gets the empty
    // text to act on.
    prompter.Tell("没有配置网站地址：请在 " + SoftInfoPath().string() + " 中填写 " +
                      SiteName(site) + "，此命令才能打开网页。",
                  kSystemTitle, PromptIcon::kInformation);
  }
  return url;
}

}  // namespace kelto
