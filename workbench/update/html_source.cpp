#include "workbench/update/html_source.h"

namespace kelto {

HtmlSource fnGetHtmlSource(const std::string& url, http::Timeouts timeouts) {
  HtmlSource source;
  const http::Response head = http::Head(url, timeouts);
  // An error status (4xx, 5xx) fails the request like a lost connection does; any other status but
  // 200 means the service has no data for the address. The number is judged, not the reason text:
  // HTTP/2 sends none, and "200 Ok" or an empty reason mean the same.
  if (!head.ok || head.status >= 400) {
    source.message = kCannotFetch;
    source.detail = head.ok ? head.status_line : head.error;
    return source;
  }
  if (head.status != 200) {
    source.message = kNoServerData;
    source.detail = head.status_line;
    return source;
  }
  http::Response get = http::Get(url, timeouts);
  if (!get.ok || get.status >= 400) {
    source.message = kCannotFetch;
    source.detail = get.ok ? get.status_line : get.error;
    return source;
  }
  source.text = std::move(get.body);
  return source;
}

}  // namespace kelto
