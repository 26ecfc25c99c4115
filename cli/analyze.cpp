#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cli/command.h"
#include "workbench/update/characteristics_db.h"
#include "engine/indicators.h"
#include "database/database_path.h"
#include "database/statement_texts.h"

namespace kelto::cli {
namespace {

constexpr std::string_view kRowTypes[] = {"顺序三连", "倒序三连", "乱序三连", "组三正连", "组三倒连",
                                          "组三乱连", "百十两连", "百个两连", "十个两连"};
constexpr std::string_view kBasicTypes[] = {"AAA", "AAB", "ABA", "ABB", "ABC"};
constexpr std::string_view kGapTypes[] = {"不隔", "两隔", "三隔"};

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

}  // namespace

int RunAnalyze(CommandContext& ctx) {
  // NUMBER, and optionally --issue ISSUE with --db PATH, in any order.
  std::vector<std::string> positional;
  std::string issue, db;
  bool bad = false;
  for (std::size_t i = 0; i < ctx.args.size(); ++i) {
    const std::string& a = ctx.args[i];
    if ((a == "--issue" || a == "--db") && i + 1 < ctx.args.size())
      (a == "--issue" ? issue : db) = ctx.args[++i];
    else if (a.starts_with("--"))
      bad = true;
    else
      positional.push_back(a);
  }
  if (bad || positional.size() != 1 || (!db.empty() && issue.empty())) {
    ctx.err << "usage: kelto analyze NUMBER [--issue ISSUE [--db PATH]]\n";
    return 2;
  }
  const std::string& n = positional[0];
  if (!IsNumber(n)) {
    std::string shown = n;  // control characters would break the one-line message
    for (char& c : shown)
      if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') c = '?';
    ctx.err << "kelto analyze: '" << shown << "' is not a number of exactly three digits\n";
    return 2;
  }
  const ScopedDataBasePath chosen(db);
  if (!issue.empty()) {
    if (!statements::IsDecimalInteger(issue)) {
      ctx.err << "kelto analyze: the issue must be a whole number\n";
      return 2;
    }
    if (!std::filesystem::exists(DataBasePath())) {
      ctx.err << "kelto analyze: no draw database at " << DataBasePath().string() << '\n';
      return 2;
    }
  }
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
  if (issue.empty()) return 0;
  // Against the draws before the issue: the characteristics, then the digit classes they come from.
  const std::pair<std::string_view, std::string> history_lines[] = {
      {"冷温热特征", GetCWHCharacter(issue, n)}, {"复隔中特征", GetRSMCharacter(issue, n)},
      {"邻孤传特征", GetNAPCharacter(issue, n)}, {"升平降特征", GetAELCharacter(issue, n)},
      {"冷温热分布", GetCWHDigits(issue)},       {"复隔中分布", GetRSMDigits(issue)},
      {"邻孤传分布", GetNAPDigits(issue)},
  };
  for (const auto& [key, value] : history_lines) ctx.out << key << '=' << value << '\n';
  return 0;
}

}  // namespace kelto::cli
