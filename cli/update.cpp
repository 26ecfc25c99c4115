#include <string>

#include "cli/command.h"
#include "common/soft_info.h"
#include "database/database_path.h"
#include "workbench/update/draw_update.h"

namespace kelto::cli {
namespace {

constexpr const char* kUsage = "usage: kelto update [--site URL] [--db PATH]\n";

}  // namespace

int RunUpdate(CommandContext& ctx) {
  std::string site, db;
  bool site_given = false;
  for (std::size_t i = 0; i < ctx.args.size(); ++i) {
    const std::string& a = ctx.args[i];
    if (a == "--site" && i + 1 < ctx.args.size()) {
      site = ctx.args[++i];
      site_given = true;
    } else if (a == "--db" && i + 1 < ctx.args.size()) {
      db = ctx.args[++i];
    } else {
      ctx.err << kUsage;
      return 2;
    }
  }
  if (!site_given) {
    SoftInfo info;
    std::string error;
    if (!ReadInstalledSoftInfo(info, error)) {
      ctx.err << "kelto update: " << error << '\n';
      return 2;
    }
    site = info.main_site;
  }
  ScopedDataBasePath chosen(db);
  const DrawUpdate update = UpdateDrawsFromSite(site, nullptr);
  if (update.outcome == DrawUpdate::Outcome::kNoDrawnIssue) {
    ctx.err << "kelto update: the draw database holds no drawn issue to update from\n";
    return 2;
  }
  if (update.outcome == DrawUpdate::Outcome::kNoSite) {
    ctx.err << "kelto update: no update server is configured (give --site or set MainSite in "
            << SoftInfoPath().string() << ")\n";
    return 2;
  }
  if (update.outcome == DrawUpdate::Outcome::kEmptyAnswer) {
    ctx.err << "kelto update: the update server answered with nothing\n";
    return 2;
  }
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

}  // namespace kelto::cli
