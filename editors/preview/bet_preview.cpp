/*
 * Collects the bets a preview judges and counts how many of them a condition text keeps.
 * FromSettingsFile applies a settings file to a selection and panel, then takes the bet list or
 * generates bets, and loads the draws before the setup's issue. The constructor builds a single
 * RunContext from that issue and those draws, and Kept reuses it for every compile and test.
 */
#include "editors/preview/bet_preview.h"

#include "common/text.h"
#include "common/text_file.h"
#include "database/draw_history_reader.h"
#include "engine/indicators.h"
#include "engine/run_context.h"
#include "workbench/selection/bet_forms.h"
#include "workbench/settings/settings_format.h"

namespace kelto::editors {
namespace {

// Blank or unparsable issue text gives 0, which FromSettingsFile treats as no issue, so no draws
// are loaded.
std::int64_t IssueNumber(std::string_view issue) {
  return text::ParseDecimal<std::int64_t>(text::Trim(issue)).value_or(0);
}

}  // namespace

BetPreview::BetPreview()
    : context_(std::make_unique<RunContext>(0, std::span<const DrawRecord>{})) {}

BetPreview::BetPreview(std::vector<std::string> bets, std::int64_t issue, DrawHistory earlier,
                       BetSource source)
    : bets_(std::move(bets)), source_(source), issue_(issue), earlier_(std::move(earlier)) {
  // The context is built in the body once earlier_ holds the moved-in draws, so all() is taken
  // from the member rather than from the moved-from argument.
  context_ = std::make_unique<RunContext>(issue_, earlier_.all());
}

BetPreview::~BetPreview() = default;
BetPreview::BetPreview(BetPreview&&) noexcept = default;
BetPreview& BetPreview::operator=(BetPreview&&) noexcept = default;

BetPreview BetPreview::FromSettingsFile(const std::filesystem::path& settings,
                                        const std::vector<std::string>* bet_list) {
  std::vector<std::string> lines;
  if (!text::ReadTextFile(settings, lines)) return {};
  NumberSelection selection;
  FilterPanel panel;
  // The issue list of the workbench is not at hand: the file's issue is the only one.
  if (std::optional<std::string> issue = FindSettingsValue(lines, "投注期号"))
    selection.SetIssueList({*issue});
  ApplySettingsLines(lines, selection, panel);
  std::vector<std::string> bets;
  BetSource source = BetSource::kBetList;
  // A null or empty list falls back to the selection. Any empty or non-digit position then gives
  // the empty preview rather than bets generated from a partial selection.
  if (bet_list && !bet_list->empty()) {
    bets = *bet_list;
  } else {
    source = BetSource::kSelection;
    const std::string& h = selection.selection(Position::kHundreds);
    const std::string& t = selection.selection(Position::kTens);
    const std::string& u = selection.selection(Position::kUnits);
    if (h.empty() || t.empty() || u.empty() || !IsDigitText(h) || !IsDigitText(t) ||
        !IsDigitText(u))
      return {};
    bets = GenerateBets(h, t, u, selection.bet_type());
  }
  const std::int64_t issue = IssueNumber(selection.issue());
  std::optional<DrawHistory> earlier;
  // Draws are loaded only for a positive issue. When AllBefore yields nothing, the preview runs
  // with an empty history.
  if (issue > 0) earlier = DrawHistoryReader().AllBefore(issue);
  return BetPreview(std::move(bets), issue, earlier ? std::move(*earlier) : DrawHistory{}, source);
}

std::size_t BetPreview::Kept(std::string_view condition_text, LineTest test) const {
  // Text made only of whitespace also counts as empty.
  if (text::Trim(condition_text).empty()) return bets_.size();
  // The text is compiled once, then each bet is tested against the shared context; only bets whose
  // result holds are counted.
  const CompiledConditionText compiled = context_->Compile(condition_text, test);
  std::size_t kept = 0;
  for (const std::string& bet : bets_)
    if (compiled.Test(bet, *context_).holds) ++kept;
  return kept;
}

std::string BetPreview::Caption(std::size_t bets, std::size_t kept, BetSource source) {
  const char* which = source == BetSource::kBetList     ? "（投注列表）"
                      : source == BetSource::kSelection ? "（按选号生成）"
                                                        : "";
  return "当前号码 " + std::to_string(bets) + " 注" + which + "，本行条件保留 " +
         std::to_string(kept) + " 注";
}

}  // namespace kelto::editors
