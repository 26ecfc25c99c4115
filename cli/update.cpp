/*
 * RunUpdate takes the update site from --site or from the configuration for the current game, then
 * makes the chosen database current. It runs the draw update with a prompter whose answer is fixed
 * by --correct. Each refused outcome gives one line on stderr and exit 2. Success prints the
 * counts of inserted, updated and filled draws.
 */
#include <string>

#include "cli/command.h"
#include "common/game.h"
#include "common/prompter.h"
#include "common/soft_info.h"
#include "database/database_path.h"
#include "workbench/update/draw_update.h"

namespace kelto::cli {
namespace {

constexpr Option kOptions[] = {
    {"site", "URL", "the update server (default: the game's configured site)"},
    {"correct", "", "change results already stored where the server gives others"},
};

int RunUpdate(const ParsedOptions& options, CommandContext& ctx);

}  // namespace

constexpr Command kUpdateCommand{
    "update",
    "bring the draw database up to date from the update server (default: the configured main "
    "site)",
    {},
    kOptions,
    kDatabaseOptions,
    RunUpdate};

namespace {

int RunUpdate(const ParsedOptions& options, CommandContext& ctx) {
  std::string site = options.Value("site");
  // The configuration is read only when no --site is given, so an unreadable configuration never
  // stops an explicit site.
  if (!options.Has("site")) {
    SoftInfo info;
    std::string error;
    if (!ReadSoftInfo(SoftInfoPath(), info, error)) {
      ctx.err << "kelto update: " << error << '\n';
      return 2;
    }
    // CurrentGame() is the game Parse set from --game before this run.
    site = DrawSite(info, CurrentGame());
  }
  ScopedDataBasePath chosen(options.Value("db"));
  // Changing stored results is asked on stderr and answered by --correct.
  StreamPrompter prompter(ctx.err, options.Has("correct") ? PromptAnswer::kYes : PromptAnswer::kNo);
  // The update opens DataBasePath(), so it must run while `chosen` is alive.
  const DrawUpdate update = UpdateDrawsFromSite(site, nullptr, {}, &prompter);
  if (update.outcome == DrawUpdate::Outcome::kNoDatabase) {
    ctx.err << "kelto update: cannot use the draw database " << DataBasePath().string() << ": "
            << update.detail << '\n';
    return 2;
  }
  if (update.outcome == DrawUpdate::Outcome::kDeclined) {
    // update.corrected is the number of stored results the server's answer would have changed.
    ctx.err << "kelto update: the answer would change " << update.corrected
            << " draw results already stored; nothing stored. Give --correct to change them.\n";
    return 2;
  }
  if (update.outcome == DrawUpdate::Outcome::kNoDrawnIssue) {
    ctx.err << "kelto update: the draw database holds no drawn issue to update from\n";
    return 2;
  }
  if (update.outcome == DrawUpdate::Outcome::kNoSite) {
    ctx.err << "kelto update: no update server is configured (give --site or set "
            << CurrentGame().site_setting << " in " << SoftInfoPath().string() << ")\n";
    return 2;
  }
  if (update.outcome == DrawUpdate::Outcome::kEmptyAnswer) {
    ctx.err << "kelto update: the update server answered with nothing\n";
    return 2;
  }
  // Any failing outcome not named above ends here, with the update's own message and its detail
  // when there is one.
  if (!update.ok()) {
    ctx.err << "kelto update: " << update.message;
    if (!update.detail.empty()) ctx.err << " (" << update.detail << ')';
    ctx.err << '\n';
    return 2;
  }
  ctx.out << "inserted " << update.inserted << ", updated " << update.updated
          << ", characteristics filled " << update.filled << '\n';
  return 0;
}

}  // namespace
}  // namespace kelto::cli
