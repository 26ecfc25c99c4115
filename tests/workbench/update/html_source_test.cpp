// The service request against servers that answer in their own way: the status is judged by its
// number, and an answer is never taken beyond the size cap.
#include "workbench/update/html_source.h"

#include <gtest/gtest.h>

#include "tests/support/test_http_site.h"

namespace kelto {
namespace {

using testing::RawHttpSite;

TEST(HtmlSourceTest, TheStatusNumberDecidesNotItsReasonText) {
  const struct {
    const char* status_line;
    const char* message;  // empty: the page is fetched
  } cases[] = {
      {"HTTP/1.1 200 OK", ""},
      {"HTTP/1.1 200 ", ""},
      {"HTTP/1.1 200", ""},
      {"HTTP/1.1 200 Ok", ""},
      {"HTTP/2 200", ""},
      {"HTTP/1.0 200 Everything fine", ""},
      {"HTTP/1.1 204 No Content", kNoServerData},
      {"HTTP/1.1 299 OK 200 OK", kNoServerData},
      {"HTTP/1.1 503 200 OK", kCannotFetch},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status_line);
    RawHttpSite site(RawHttpSite::Fixed(c.status_line, "<Draws/>"));
    const HtmlSource source = fnGetHtmlSource(site.url() + "/webservice/softqihao.aspx?qihao=1");
    EXPECT_EQ(source.message, c.message);
    EXPECT_EQ(source.text, c.message[0] ? "" : "<Draws/>");
  }
}

TEST(HtmlSourceTest, AnAnswerOverTheCapIsRefused) {
  // Endless: the transfer is cut once the cap is passed, long before any time-out.
  RawHttpSite endless(RawHttpSite::Endless());
  // Declared: refused from its length alone, before the body (cut short here) is read.
  RawHttpSite declared([](int fd, const std::string&) {
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 67108864\r\n\r\n<Draws>";
    send(fd, head.data(), head.size(), MSG_NOSIGNAL);
  });
  for (const RawHttpSite* site : {&endless, &declared}) {
    const HtmlSource source = fnGetHtmlSource(site->url() + "/", {5, 60});
    EXPECT_EQ(source.message, kCannotFetch);
    EXPECT_EQ(source.detail, "the answer is larger than 32 MB");
    EXPECT_TRUE(source.text.empty());
  }
  // Just under the cap is taken whole.
  const std::string large(http::kMaxAnswerBytes - 16, 'y');
  RawHttpSite under(RawHttpSite::Fixed("HTTP/1.1 200 OK", large));
  EXPECT_EQ(fnGetHtmlSource(under.url() + "/", {5, 60}).text.size(), large.size());
}

}  // namespace
}  // namespace kelto
