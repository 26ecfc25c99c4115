/*
 * Implements `kelto analyze NUMBER`. It checks that the operand is three digits and prints one
 * key=value line per indicator or classification computed from the number alone. With --issue it
 * first reads the draws before that issue from the draw database, then adds characteristics and
 * digit-class distributions judged against those draws. All database reading and its failures come
 * before any output, so a failed run writes only to err and returns the usage exit code. The
 * command is declared here as kAnalyzeCommand, which reaches RunAnalyze through its run pointer.
 */
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cli/command.h"
#include "cli/command_parser.h"
#include "cli/run_command.h"
#include "common/quoted_input.h"
#include "database/database_path.h"
#include "database/draw_history_reader.h"
#include "database/statement_texts.h"
#include "engine/characteristics.h"
#include "engine/indicators.h"

namespace kelto::cli {
namespace {

// Candidate labels tried in this order by Join; MatchNumberType decides which of them fit the
// number.
constexpr std::string_view kRowTypes[] = {"顺序三连", "倒序三连", "乱序三连",
                                          "组三正连", "组三倒连", "组三乱连",
                                          "百十两连", "百个两连", "十个两连"};
constexpr std::string_view kBasicTypes[] = {"AAA", "AAB", "ABA", "ABB", "ABC"};
constexpr std::string_view kGapTypes[] = {"不隔", "两隔", "三隔"};

// Comma-joined names from `types` that match `number`, in table order. With first_only the loop
// stops at the first match, so the result holds at most one name. It is empty when nothing
// matches.
std::string Join(std::string_view category, std::span<const std::string_view> types,
                 std::string_view number, bool first_only) {
  std::string out;
  for (std::string_view type : types) {
    if (!MatchNumberType(category, type, number)) continue;
    if (!out.empty()) out += ",";
    out += type;
    if (first_only) break;
  }
  return out;
}

constexpr std::string_view kOperands[] = {"NUMBER"};
constexpr Option kOptions[] = {
    {"issue", "ISSUE", "add the draw characteristics against the draws before ISSUE"},
};

// Declared ahead so that kAnalyzeCommand can point at it.
int RunAnalyze(const ParsedOptions& options, CommandContext& ctx);

}  // namespace

constexpr Command kAnalyzeCommand{
    "analyze",
    "print the indicators and classifications of a three-digit number; --issue adds its draw "
    "characteristics",
    kOperands,
    kOptions,
    kDatabaseOptions,
    RunAnalyze};

namespace {

int RunAnalyze(const ParsedOptions& options, CommandContext& ctx) {
  const std::string issue = options.Value("issue");
  // --db only matters when --issue reads the database, so giving it alone is refused as a usage
  // error.
  if (options.Has("db") && !options.Has("issue"))
    return UsageError(kAnalyzeCommand, ctx.err, "--db is read only with --issue");
  const std::string& n = options.operands()[0];
  if (!IsNumber(n)) {
    ctx.err << "kelto analyze: " << text::QuotedInput(n)
            << " is not a number of exactly three digits\n";
    return kExitUsage;
  }
  const ScopedDataBasePath chosen(options.Value("db"));
  // The draws before the issue, read before anything is printed: a database that cannot give them
  // is an error, never an analysis on made-up characteristics. Only the newest seven are read.
  std::optional<DrawHistory> earlier;
  if (options.Has("issue")) {
    // Checked before the std::stoll below, which throws on text that does not start with a number.
    if (!statements::IsDecimalInteger(issue)) {
      ctx.err << "kelto analyze: the issue must be a whole number\n";
      return kExitUsage;
    }
    const std::filesystem::path file = DataBasePath();
    std::error_code ec;
    // The error_code overload does not throw; a missing file is reported as usage, not as a crash.
    if (!std::filesystem::exists(file, ec)) {
      ctx.err << "kelto analyze: no draw database at " << text::QuotedInput(file.string()) << '\n';
      return kExitUsage;
    }
    DrawHistoryReader reader(file);
    earlier = reader.Top8000Before(std::stoll(issue));
    // nullopt means the read failed, and reader.error() says why. An empty history, checked next,
    // means the issue has nothing before it.
    if (!earlier) {
      ctx.err << "kelto analyze: cannot read the draw database " << text::QuotedInput(file.string())
              << ": " << reader.error() << '\n';
      return kExitUsage;
    }
    if (earlier->empty()) {
      ctx.err << "kelto analyze: no draws before issue " << issue << '\n';
      return kExitUsage;
    }
  }
  // Each value depends on the number alone and is printed in this order.
  const std::pair<std::string_view, std::string> lines[] = {
      {"奇数个数", std::to_string(OddCount(n))},
      {"大数个数", std::to_string(BigCount(n))},
      {"和值", std::to_string(DigitSum(n))},
      {"跨度", std::to_string(SpanValue(n))},
      {"余数", std::to_string(RemainderValue(n))},
      {"AC值", std::to_string(AcValue(n))},
      {"合值(尾数)", SumTail(n)},
      {"平均值", AverageText(n)},
      {"奇偶特征", OddEvenPattern(n)},
      {"大小特征", BigSmallPattern(n)},
      {"质合特征", PrimeCompositePattern(n)},
      {"012路特征", Road012Pattern(n)},
      {"码距值", std::to_string(CodeDistance(n))},
      {"大小比", BigSmallRatio(n)},
      {"奇偶比", OddEvenRatio(n)},
      {"投注类型", BetType(n)},
      {"组选形态", GroupForm(n)},
      {"基本类型", Join("基本类型", kBasicTypes, n, true)},
      {"连号类型", Join("连号类型", kRowTypes, n, false)},
      {"隔号类型", Join("隔号类型", kGapTypes, n, true)},
      {"上下平特征", UpDownFlatPattern(n)},
      {"大中小特征", BigMidSmallPattern(n)},
  };
  for (const auto& [key, value] : lines) ctx.out << key << '=' << value << '\n';
  // Without --issue the output ends after the number's own lines.
  if (!earlier) return kExitOk;
  // Against the draws before the issue: the characteristics, then the digit classes they come from.
  const std::span<const DrawRecord> rows = earlier->all();
  const std::pair<std::string_view, std::string> history_lines[] = {
      {"冷温热特征", GetCWHCharacterFromRows(rows, n)},
      {"复隔中特征", GetRSMCharacterFromRows(rows, n)},
      {"邻孤传特征", GetNAPCharacterFromRows(rows, n)},
      {"升平降特征", GetAELCharacterFromRows(rows, n)},
      {"冷温热分布", DigitClassString(DigitFamily::kColdWarmHot, rows)},
      {"复隔中分布", DigitClassString(DigitFamily::kRepeatSkipMiddle, rows)},
      {"邻孤传分布", DigitClassString(DigitFamily::kNeighbourIsolatedPassed, rows)},
  };
  // The history lines come after the number's own lines, in the order listed above.
  for (const auto& [key, value] : history_lines) ctx.out << key << '=' << value << '\n';
  return kExitOk;
}

}  // namespace
}  // namespace kelto::cli
