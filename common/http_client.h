#pragma once

#include <cstddef>
#include <string>

#include "common/export.h"

// Plain HTTP requests to the vendor's sites (libcurl). Connect and transfer time-outs keep a dead
// server from costing more than a few seconds, and a size cap keeps an endless answer from
// costing more than a few megabytes. HTTP/1.1 is asked for, so the status line keeps its reason
// text; callers judge the numeric status.
namespace kelto::http {

// The whole draw history is under a megabyte; an answer beyond this is no answer of the service.
inline constexpr std::size_t kMaxAnswerBytes = 32u << 20;

struct Response {
  bool ok = false;          // the request completed (any status); false on a network failure or
                            // an answer over kMaxAnswerBytes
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
