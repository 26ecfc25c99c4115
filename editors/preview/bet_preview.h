#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/draw_history.h"
#include "engine/line_tests.h"

namespace kelto {
class RunContext;
}

// What an editor's conditions would leave of the current bets: the workbench's bet list, or while
// it has none the bets that the digit selection and bet type of its setup generate, each judged by
// the row's line test against the setup's issue and the draws before it, as a filter run with only
// this row switched on would.
namespace kelto::editors {

// Where the bets came from, which the caption says.
enum class BetSource { kNone, kBetList, kSelection };

class BetPreview {
 public:
  // No bets.
  BetPreview();
  // `earlier`: the draws before `issue`, newest first.
  BetPreview(std::vector<std::string> bets, std::int64_t issue, DrawHistory earlier,
             BetSource source = BetSource::kSelection);
  ~BetPreview();
  BetPreview(BetPreview&&) noexcept;
  BetPreview& operator=(BetPreview&&) noexcept;

  // The setup of a settings file (normally ~Temp.ksx) with `bet_list`, the workbench's current
  // list: a list that holds bets is what is judged, else the bets the setup's selection generates
  // (none when the file cannot be read or its selection is incomplete). The draws come from the
  // draw database, when it can be read.
  static BetPreview FromSettingsFile(const std::filesystem::path& settings,
                                     const std::vector<std::string>* bet_list = nullptr);

  std::size_t bet_count() const { return bets_.size(); }
  const std::vector<std::string>& bets() const { return bets_; }
  BetSource source() const { return bets_.empty() ? BetSource::kNone : source_; }

  // How many bets the row's condition text (band line first when ticked, lines joined by CR LF)
  // keeps. An empty text is no condition: every bet stays.
  std::size_t Kept(std::string_view condition_text, LineTest test) const;

  // "当前号码 N 注（投注列表），本行条件保留 M 注", or "（按选号生成）"; without a source
  // "当前号码 N 注，本行条件保留 M 注".
  static std::string Caption(std::size_t bets, std::size_t kept,
                             BetSource source = BetSource::kNone);

 private:
  std::vector<std::string> bets_;
  BetSource source_ = BetSource::kSelection;
  std::int64_t issue_ = 0;
  DrawHistory earlier_;
  std::unique_ptr<RunContext> context_;
};

}  // namespace kelto::editors
