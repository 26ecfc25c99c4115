/*
 * Turns a chosen scheme file into a bet list and a bet list into a scheme file. Open and append
 * share one read step, which reports a missing, unreadable or bet-less file through the Prompter
 * and leaves the list as it was. Open then sorts and drops repeats, while append keeps file order
 * after the current bets.
 */
#include "workbench/schemes/scheme_commands.h"

#include <algorithm>
#include <system_error>

#include "common/game.h"
#include "common/program_folder.h"
#include "common/text.h"
#include "workbench/schemes/scheme_file.h"

namespace kelto::schemes {
namespace {

// Only ASCII capitals are folded; GBK bytes lie outside 'A'..'Z' and compare unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

bool Exists(const std::filesystem::path& path) {
  // The error_code overload keeps a missing or unreachable path from throwing; a directory also
  // counts as absent.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The bets of an existing file, or nullopt with the user told why.
std::optional<SchemeText> ReadForBetList(const std::filesystem::path& path, Prompter& prompter) {
  if (!Exists(path)) {
    prompter.Tell(kMissingFile);
    return std::nullopt;
  }
  SchemeText scheme;
  std::string error;
  if (!ReadSchemeFile(path, scheme, &error)) {
    prompter.Tell(error, kApplicationTitle, PromptIcon::kError);
    return std::nullopt;
  }
  // A file of nothing but lines that are not bets is most likely the wrong file: the list stays.
  // An empty file is an empty scheme.
  if (scheme.bets.empty() && scheme.skipped > 0) {
    prompter.Tell(kNoBetsInFile, kSystemTitle, PromptIcon::kWarning);
    return std::nullopt;
  }
  if (scheme.skipped > 0) {
    prompter.Tell(SkippedLinesNotice(scheme.skipped), kSystemTitle, PromptIcon::kInformation);
  }
  return scheme;
}

}  // namespace

std::filesystem::path SchemeFolder() { return ProgramFolder() / "Schemas"; }

std::string SchemeFileName(std::string_view issue, std::string_view bet_method) {
  return std::string(CurrentGame().caption) + "第" + std::string(issue) + "期_" +
         std::string(text::Trim(bet_method)) + "方案.txt";
}

std::optional<BetList> OpenScheme(const std::filesystem::path& path, Prompter& prompter) {
  std::optional<SchemeText> scheme = ReadForBetList(path, prompter);
  if (!scheme) return std::nullopt;
  std::vector<std::string> bets = std::move(scheme->bets);
  // The stable sort keeps equal bets in file order, so unique below keeps the first of each run.
  std::stable_sort(bets.begin(), bets.end(), LessIgnoringCase);
  // Two bets are repeats when neither sorts before the other, the same equivalence the sort used,
  // so unique only has to compare neighbours.
  bets.erase(std::unique(bets.begin(), bets.end(),
                         [](const std::string& a, const std::string& b) {
                           return !LessIgnoringCase(a, b) && !LessIgnoringCase(b, a);
                         }),
             bets.end());
  // An opened list starts fresh with spaced labels, whatever the old list had.
  return BetList(std::move(bets), RowNumbering::kSpaced);
}

std::optional<BetList> AppendScheme(const std::filesystem::path& path, const BetList& current,
                                    Prompter& prompter) {
  std::optional<SchemeText> scheme = ReadForBetList(path, prompter);
  if (!scheme) return std::nullopt;
  // `current` is copied, so the caller's list stays as it was until the caller applies the result.
  BetList bets = current;
  bets.Append(scheme->bets);
  return bets;
}

bool CheckSchemeToSave(const BetList& bets, Prompter& prompter) {
  if (!bets.empty()) return true;
  prompter.Tell(kNothingToSave);
  return false;
}

bool SaveScheme(const std::filesystem::path& path, const BetList& bets, Prompter& prompter) {
  // Only an existing regular file prompts; any answer but Yes leaves it untouched and returns
  // false without a message.
  if (Exists(path) && prompter.Ask({"文件已存在，要覆盖吗？", "文件覆盖确认", PromptIcon::kQuestion,
                                    PromptButtons::kYesNo}) != PromptAnswer::kYes) {
    return false;
  }
  std::string error;
  if (!WriteSchemeFile(path, bets.bets(), &error)) {
    prompter.Tell(error, kApplicationTitle, PromptIcon::kError);
    return false;
  }
  prompter.Tell("方案保存在“" + path.string() + "”");
  return true;
}

}  // namespace kelto::schemes
