#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/prompter.h"
#include "workbench/selection/bet_list.h"

// The bet list's way out to and back from scheme files, once the user has picked the file: open
// (sorted, repeats dropped), append (file order, repeats kept) and save (asking before an
// overwrite). Each call tells the user what went wrong through the Prompter and returns nothing to
// apply then.
namespace kelto::schemes {

// The scheme dialogs' file types, in the form the file-dialog seam takes; txt comes first and is
// the default extension.
inline constexpr const char* kSchemeFilters = "(方案文件).txt (*.txt);;(方案文件).kpx (*.kpx)";
inline constexpr const char* kMissingFile = "文件不存在";
inline constexpr const char* kNothingToSave = "请添加投注结果！";
inline constexpr const char* kNoBetsInFile = "文件中没有三位数字的投注号码，投注结果未改变。";

// Where the scheme and report dialogs start: Schemas/ in the program folder.
std::filesystem::path SchemeFolder();

// The current game ("排列三") + "第" + issue + "期_" + the bet method (trimmed) + "方案.txt".
std::string SchemeFileName(std::string_view issue, std::string_view bet_method);

// The file's bets sorted (letter case ignored) with repeats dropped: the list that replaces the bet
// list (empty for an empty file). nullopt, with the user told why, when the file is missing,
// unreadable, or holds lines but no bet among them.
std::optional<BetList> OpenScheme(const std::filesystem::path& path, Prompter& prompter);

// `current` followed by the file's bets in file order, repeats kept; appended rows are numbered
// without the leading blank, the rows already there keep their numbers. nullopt as for OpenScheme.
std::optional<BetList> AppendScheme(const std::filesystem::path& path, const BetList& current,
                                    Prompter& prompter);

// The refusal before the save dialog: false (and the user told) for an empty bet list.
bool CheckSchemeToSave(const BetList& bets, Prompter& prompter);

// Asks before replacing an existing file, writes the bets and tells the user where they went. True
// when the file was written.
bool SaveScheme(const std::filesystem::path& path, const BetList& bets, Prompter& prompter);

}  // namespace kelto::schemes
