/*
 * Runs one blocking libcurl transfer per call, for GET or HEAD. A capped write callback collects
 * the body and a header callback keeps the status line. libcurl's global setup runs once per
 * process on first use, and each call builds and frees its own easy handle, so calls share no
 * transfer state.
 */
#include "common/http_client.h"

#include <curl/curl.h>

#include <mutex>

namespace kelto::http {
namespace {

struct Sink {
  std::string& body;
  bool too_large = false;
};

// Returning less than was given makes libcurl abort the transfer.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* target) {
  auto* sink = static_cast<Sink*>(target);
  // Written as a subtraction so that a huge chunk cannot overflow the sum; body never grows past
  // the cap, so the difference cannot wrap.
  if (size * count > kMaxAnswerBytes - sink->body.size()) {
    sink->too_large = true;
    return 0;
  }
  sink->body.append(data, size * count);
  return size * count;
}

std::string TooLarge() {
  // The shift turns bytes into whole megabytes: 32 << 20 gives 32.
  return "the answer is larger than " + std::to_string(kMaxAnswerBytes >> 20) + " MB";
}

// Keeps the first status line of the last answer (redirects produce several).
std::size_t Header(char* data, std::size_t size, std::size_t count, void* target) {
  std::string line(data, size * count);
  // Only lines starting with "HTTP/" are taken, and each one overwrites the last, so after a
  // redirect the final answer's line remains.
  if (line.rfind("HTTP/", 0) == 0) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    *static_cast<std::string*>(target) = line;
  }
  return size * count;
}

Response Perform(const std::string& url, bool head, Timeouts timeouts) {
  static std::once_flag init;
  std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  Response r;
  CURL* curl = curl_easy_init();
  if (!curl) {
    r.error = "cannot start an HTTP request";
    return r;
  }
  // Zeroed so that an empty first character means libcurl left no detail, which is checked when
  // the error text is chosen.
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOBODY, head ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeouts.connect_seconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeouts.total_seconds);
  // Keeps libcurl's time-outs from relying on signals, which they cannot use in a thread other
  // than the main one.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
  // A declared length over the cap is refused before the body comes.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxAnswerBytes));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  Sink sink{r.body};
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, Header);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &r.status_line);
  CURLcode rc = curl_easy_perform(curl);
  // A completed request with any status, 404 included, is ok; the numeric status is read only
  // here.
  if (rc == CURLE_OK) {
    r.ok = true;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
  } else if (rc == CURLE_FILESIZE_EXCEEDED || sink.too_large) {
    r.error = TooLarge();
    r.body.clear();
    r.body.shrink_to_fit();
  } else {
    r.error = error[0] ? error : curl_easy_strerror(rc);
  }
  curl_easy_cleanup(curl);
  return r;
}

}  // namespace

Response Get(const std::string& url, Timeouts timeouts) { return Perform(url, false, timeouts); }
Response Head(const std::string& url, Timeouts timeouts) { return Perform(url, true, timeouts); }

std::string SiteUrl(const std::string& site, const std::string& path) {
  if (site.empty()) return {};
  std::string url = site;
  while (!url.empty() && url.back() == '/') url.pop_back();
  if (!path.empty() && path.front() != '/') url += '/';
  return url + path;
}

}  // namespace kelto::http
