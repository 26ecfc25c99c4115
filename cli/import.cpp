#include <filesystem>
#include <string>

#include "cli/command.h"
#include "cli/run_command.h"
#include "common/prompter.h"
#include "common/quoted_input.h"
#include "database/database_path.h"
#include "database/named_queries.h"
#include "workbench/update/draw_file.h"
#include "workbench/update/draw_import.h"

namespace kelto::cli {
namespace {

constexpr const char* kUsage = "usage: kelto import FILE [--db PATH] [--if-empty] [--correct]\n";

bool HasDrawnIssue() {
  T_TheTotalCount count;
  count.SetSelectCommand();
  return count.OpenQuery() && count.FieldByName("HisCount") != "0";
}

}  // namespace

int RunImport(CommandContext& ctx) {
  std::string file, db;
  bool if_empty = false, correct = false;
  for (std::size_t i = 0; i < ctx.args.size(); ++i) {
    const std::string& a = ctx.args[i];
    if (a == "--db" && i + 1 < ctx.args.size()) {
      db = ctx.args[++i];
    } else if (a == "--if-empty") {
      if_empty = true;
    } else if (a == "--correct") {
      correct = true;
    } else if (file.empty() && !a.starts_with("--")) {
      file = a;
    } else {
      ctx.err << kUsage;
      return kExitUsage;
    }
  }
  if (file.empty()) {
    ctx.err << kUsage;
    return kExitUsage;
  }
  ScopedDataBasePath chosen(db);  // --db: every query of this command uses that file
  if (if_empty && HasDrawnIssue()) {
    ctx.out << "the draw database already holds draws; nothing imported\n";
    return 0;
  }

  DrawFile parsed;
  std::string error;
  if (!ReadDrawFile(file, parsed, error)) {
    ctx.err << "kelto import: cannot read " << text::QuotedInput(file) << ": " << error << '\n';
    return kExitUsage;
  }
  if (!parsed.ok()) {
    ctx.err << "kelto import: " << text::QuotedInput(file) << " line " << parsed.error_line << ": "
            << parsed.error << "; nothing imported\n";
    return kExitUsage;
  }
  // Changing stored results is asked on stderr and answered by --correct.
  StreamPrompter prompter(ctx.err, correct ? PromptAnswer::kYes : PromptAnswer::kNo);
  const ImportSummary summary = ImportDraws(parsed.draws, nullptr, &prompter);
  if (summary.declined) {
    ctx.err << "kelto import: " << text::QuotedInput(file) << " would change "
            << summary.corrections.count << " draw results already stored (the oldest: issue "
            << summary.corrections.first_issue << ", " << summary.corrections.stored << " -> "
            << summary.corrections.given << "); nothing imported. Give --correct to change them.\n";
    return kExitUsage;
  }
  if (!summary.ok) {
    ctx.err << "kelto import: " << summary.error << '\n';
    return kExitUsage;
  }
  ctx.out << "imported " << summary.imported << ", updated " << summary.updated
          << ", characteristics filled " << summary.filled << '\n';
  return 0;
}

}  // namespace kelto::cli
