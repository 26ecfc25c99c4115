#pragma once

#include <string>
#include <string_view>

#include "common/prompter.h"
#include "common/soft_info.h"

// The vendor's web pages the menus open. The three site addresses come from Data/SoftInfo.xml; an
// address left empty there means the site is not configured, which the user is told every time a
// command needs it.
namespace kelto {

enum class VendorSite { kMain, kForum, kStat };

class WebLinks {
 public:
  explicit WebLinks(SoftInfo info) : info_(std::move(info)) {}

  // The page's address, or empty (after telling the user) when the site is not configured.
  std::string PageUrl(VendorSite site, std::string_view path, Prompter& prompter);

 private:
  SoftInfo info_;
};

}  // namespace kelto
