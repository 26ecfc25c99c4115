#include "workbench/update/html_source.h"

namespace kelto {

HtmlSource fnGetHtmlSource(const std::string& url, http::Timeouts timeouts) {
  HtmlSource source;
  const http::Response head = http::Head(url, timeouts);
  // An error status (4xx, 5xx) fails the request like a lost connection does; any other answer
  // without "200 OK" means the service has no data for the address.
  if (!head.ok || head.status >= 400) {
    source.message = kCannotFetch;
    source.detail = head.ok ? head.status_line : head.error;
    return source;
  }
  if (head.status_line.find("200 OK") == std::string::npos) {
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
