#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/http_client.h"
#include "common/prompter.h"
#include "common/wait_dialog.h"

// The draw data update: the newest drawn issue goes to the draw service of the main site, whose XML
// answer brings the draws after it. The whole answer is read and checked first (DrawAnswerCheck);
// its statements and the fill of the missing characteristics then run in one transaction, so a bad
// answer, a failing statement, a failed fill or a killed process leave the database as it was.
namespace kelto {

struct DrawUpdate {
  enum class Outcome {
    kNoDatabase,    // the draw database is missing or cannot be read as one: the message says why
    kNoDrawnIssue,  // the database has no drawn issue: nothing to ask for
    kNoSite,        // no main site configured
    kFetchFailed,   // no answer, or a HEAD answer without "200 OK"
    kEmptyAnswer,   // the service answered with nothing
    kBadAnswer,     // not XML, or a draw that cannot be stored: nothing written
    kDeclined,      // the answer would change stored results, which were not confirmed
    kStatementFailed,  // the database refused a statement: nothing written
    kFillFailed,       // the characteristics could not be computed: nothing written
    kDone,
  };
  Outcome outcome = Outcome::kNoDrawnIssue;
  std::string message;  // what the user is shown; empty when nothing is
  std::string detail;   // the transfer's own reason, when the message alone hides it
  int inserted = 0;     // draws that arrived (issues without a result before)
  int updated = 0;      // drawn issues whose result or draw time changed
  int filled = 0;       // issues whose characteristics were computed
  int corrected = 0;    // stored results that changed (confirmed before writing)

  bool ok() const { return outcome == Outcome::kDone; }
};

inline constexpr const char* kUpdateDone = "数据更新成功！";
inline constexpr const char* kAlreadyCurrent = "已是最新";
inline constexpr const char* kBadServiceData = "网站提供的数据有误，暂不能更新数据！";
inline constexpr const char* kNoUpdateSite =
    "没有设置数据更新服务器（Data/SoftInfo.xml 中的 MainSite）。";

// The service address for `issue`: the site + "/webservice/softqihao.aspx?qihao=" + issue +
// "&lottery=" + the current game's key ("pl3", "fc3d").
std::string DrawServiceUrl(const std::string& main_site, std::string_view issue);

// Why no update can run for the current game: kNoUpdateSite for 排列三, the Fc3dSite setting for
// 福彩3D.
std::string NoUpdateSiteMessage();

// The newest issue of the draw database that has a result; empty when there is none.
std::string NewestDrawnIssue();

// The whole update of the current game's draws (DataBasePath()) against `main_site`, its site.
// `dialog` (may be null) shows the characteristic fill. An answer that changes results already
// stored is asked about through `prompter` first (ConfirmCorrections); without a prompter, or
// without a yes, nothing is written.
DrawUpdate UpdateDrawsFromSite(const std::string& main_site, WaitDialog* dialog,
                               http::Timeouts timeouts = {}, Prompter* prompter = nullptr);

// The part after the transfer: stores the draws of an answer to the request for `requested`.
DrawUpdate ApplyDrawAnswer(std::string_view xml, std::int64_t requested, WaitDialog* dialog,
                           Prompter* prompter);

// What the user is told after a successful update: the success, then how many draws arrived
// ("已是最新" when none) and how many stored ones changed.
std::string UpdateDoneMessage(const DrawUpdate& update);

}  // namespace kelto
