#include "workbench/update/html_source.h"

namespace kelto {

HtmlSource fnGetHtmlSource(const std::string& url, http::Timeouts timeouts) {
  HtmlSource source;
  const http::Response head = http::Head(url, timeouts);
  if (!head.ok) {
    source.message = kCannotFetch;
    source.detail = head.error;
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
