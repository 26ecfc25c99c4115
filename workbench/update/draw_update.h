#pragma once

#include <string>
#include <string_view>

#include "common/http_client.h"
#include "common/wait_dialog.h"

// The draw data update: the newest drawn issue goes to the draw service of the main site, whose XML
// answer brings the draws after it. The answer's statements run in one transaction after the whole
// answer was read and checked, so a bad answer or a failing statement leaves the database as it
// was; then the missing characteristics are filled.
namespace kelto {

struct DrawUpdate {
  enum class Outcome {
    kNoDrawnIssue,     // the database has no drawn issue (or cannot be read): nothing to ask for
    kNoSite,           // no main site configured
    kFetchFailed,      // no answer, or a HEAD answer without "200 OK"
    kEmptyAnswer,      // the service answered with nothing
    kBadAnswer,        // not XML, or a draw that cannot be stored: nothing written
    kStatementFailed,  // the database refused a statement: nothing written
    kFillFailed,       // the draws were stored, their characteristics could not be computed
    kDone,
  };
  Outcome outcome = Outcome::kNoDrawnIssue;
  std::string message;  // what the user is shown; empty when nothing is
  std::string detail;   // the transfer's own reason, when the message alone hides it
  int inserted = 0;     // insert statements run
  int updated = 0;      // update statements run
  int filled = 0;       // issues whose characteristics were computed

  bool ok() const { return outcome == Outcome::kDone; }
};

inline constexpr const char* kUpdateDone = "数据更新成功！";
inline constexpr const char* kBadServiceData = "网站提供的数据有误，暂不能更新数据！";
inline constexpr const char* kNoUpdateSite =
    "没有设置数据更新服务器（Data/SoftInfo.xml 中的 MainSite）。";

// The service address for `issue`: the main site + "/webservice/softqihao.aspx?qihao=" + issue +
// "&lottery=pl3".
std::string DrawServiceUrl(const std::string& main_site, std::string_view issue);

// The newest issue of the draw database that has a result; empty when there is none.
std::string NewestDrawnIssue();

// The whole update against `main_site`. `dialog` (may be null) shows the characteristic fill.
DrawUpdate UpdateDrawsFromSite(const std::string& main_site, WaitDialog* dialog,
                               http::Timeouts timeouts = {});

// The part after the transfer: stores the draws of an answer already in hand.
DrawUpdate ApplyDrawAnswer(std::string_view xml, WaitDialog* dialog);

}  // namespace kelto
