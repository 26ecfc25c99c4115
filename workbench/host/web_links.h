#pragma once

#include <set>
#include <string>
#include <string_view>

#include "common/prompter.h"
#include "common/soft_info.h"

// The vendor's web pages the menus open. The three site addresses come from Data/SoftInfo.xml; an
// address left empty there means the site is not configured, which the user is told once per site,
// the first time a command needs it.
namespace kelto {

enum class VendorSite { kMain, kForum, kStat };

class WebLinks {
 public:
  explicit WebLinks(SoftInfo info) : info_(std::move(info)) {}

  // The page's address, or empty (after the one notice) when the site is not configured.
  std::string PageUrl(VendorSite site, std::string_view path, Prompter& prompter);

 private:
  SoftInfo info_;
  std::set<VendorSite> told_;
};


}  // namespace kelto
