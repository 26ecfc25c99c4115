#pragma once

#include <string>

#include "common/export.h"

// Plain HTTP requests to the vendor's sites (libcurl). Connect and transfer time-outs keep a dead
// server from costing more than a few seconds.
namespace kelto::http {

struct Response {
  bool ok = false;          // the request completed (any status); false on a network failure
  long status = 0;          // e.g. 200
  std::string status_line;  // e.g. "HTTP/1.1 200 OK"
  std::string body;         // empty for HEAD
  std::string error;        // why the request failed, when !ok
};

struct Timeouts {
  long connect_seconds = 5;
  long total_seconds = 20;
};

KELTO_COMMON_API Response Get(const std::string& url, Timeouts timeouts = {});
KELTO_COMMON_API Response Head(const std::string& url, Timeouts timeouts = {});

// Joins a configured site address and a path ("http://example.org/" + "/SoftConfig/x.XML") without
// doubling the slash. Empty when the site is not configured.
KELTO_COMMON_API std::string SiteUrl(const std::string& site, const std::string& path);

}  // namespace kelto::http
