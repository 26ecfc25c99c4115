/*
 * Runs `kelto import FILE`, which stores the draws of an issue,result,date file in the draw
 * database and fills in their characteristics. RunImport first fixes the database for the whole
 * run, so --db also governs the --if-empty check. It then reads and checks the file, and hands the
 * draws to ImportDraws. Differing stored results are changed only under --correct. Every refusal
 * returns kExitUsage; an import, or a skip under --if-empty, returns 0.
 */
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

// True only when the count query opens and HisCount is not "0"; a query that fails to open counts
// as no drawn issue, so the import goes ahead.
bool HasDrawnIssue() {
  T_TheTotalCount count;
  count.SetSelectCommand();
  return count.OpenQuery() && count.FieldByName("HisCount") != "0";
}

constexpr std::string_view kOperands[] = {"FILE"};
constexpr Option kOptions[] = {
    {"if-empty", "", "import only into a database that holds no drawn issue yet"},
    {"correct", "", "change results already stored where the file gives others"},
};

int RunImport(const ParsedOptions& options, CommandContext& ctx);

}  // namespace

constexpr Command kImportCommand{
    "import",         "store draws from an issue,result,date file and fill their characteristics",
    kOperands,        kOptions,
    kDatabaseOptions, RunImport};

namespace {

int RunImport(const ParsedOptions& options, CommandContext& ctx) {
  // Index 0 relies on the single FILE operand declared in kOperands.
  const std::string& file = options.operands()[0];
  const bool if_empty = options.Has("if-empty");
  ScopedDataBasePath chosen(
      options.Value("db"));  // --db: every query of this command uses that file
  if (if_empty && HasDrawnIssue()) {
    ctx.out << "the draw database already holds draws; nothing imported\n";
    return 0;
  }

  DrawFile parsed;
  std::string error;
  // A file that cannot be read at all is told apart from one whose content is wrong at a given
  // line.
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
  StreamPrompter prompter(ctx.err, options.Has("correct") ? PromptAnswer::kYes : PromptAnswer::kNo);
  const ImportSummary summary = ImportDraws(parsed.draws, nullptr, &prompter);
  // Set when the prompter answers no: the message gives how many stored results differ and the
  // oldest one's stored and given values.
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
  // Success reports three separate counts from the summary: draws newly imported, draws updated,
  // characteristics filled.
  ctx.out << "imported " << summary.imported << ", updated " << summary.updated
          << ", characteristics filled " << summary.filled << '\n';
  return 0;
}

}  // namespace
}  // namespace kelto::cli
