#pragma once

#include <string>

#include "common/http_client.h"

namespace kelto {

// What a page request brought: the page text, or an empty text and the message the user is shown.
struct HtmlSource {
  std::string text;
  std::string
      message;  // "服务器数据不存在！" or "暂时无法获取最新数据，请稍后再试！"; empty on success
  std::string detail;  // the status line or the client's reason, for logs and the command line
};

inline constexpr const char* kNoServerData = "服务器数据不存在！";
inline constexpr const char* kCannotFetch = "暂时无法获取最新数据，请稍后再试！";

// A HEAD request first; only when its status is 200 the page is fetched with GET. A network
// failure, a time-out, an answer over http::kMaxAnswerBytes or an error status (4xx, 5xx) of
// either request gives kCannotFetch; a HEAD answer of another status (204, say) gives
// kNoServerData.
HtmlSource fnGetHtmlSource(const std::string& url, http::Timeouts timeouts = {});

}  // namespace kelto
