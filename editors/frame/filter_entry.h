#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An editor's filter entry: one "key=value" line of a settings file (~Temp.ksx or a user's .flr
// file) holding the editor's tolerance band and its conditions, e.g.
//   合值过滤=E|0-1;K|和尾值:1,3;D|和尾值:0
// The reader and writer keep the workbench's file habits: the first line is never read, the key is
// found in whatever section it stands, and a new entry goes in ahead of "[容错设置]".
namespace kelto::editors {

struct ToleranceBand {
  bool on = false;
  int lower = 0;
  int upper = 0;

  bool operator==(const ToleranceBand&) const = default;
};

// "E|" + lower + "-" + upper.
std::string ToleranceItem(int lower, int upper);

struct FilterEntryContent {
  std::vector<std::string> conditions;
  // The band of the last tolerance item found; absent when no line had one (the caller's band then
  // stays as it was).
  std::optional<ToleranceBand> band;
  // Tolerance items whose bounds are not whole numbers: they are left out, the rest still loads.
  std::vector<std::string> bad_tolerance_items;
};

// Every line from the second on whose name (the text before the first "=") is `key` contributes its
// items in order; a first item holding "E|" is the band, not a condition.
FilterEntryContent ReadFilterEntry(const std::vector<std::string>& lines, std::string_view key);

// Puts the entry for `key` into `lines`: it replaces the first line of that name, or goes in before
// the first "[容错设置]" line (from the second line on), or at the end. With no conditions the
// key's line is removed instead (name compared without regard to letter case).
void PlaceFilterEntry(std::vector<std::string>& lines, std::string_view key,
                      const ToleranceBand& band, const std::vector<std::string>& conditions);

// The file forms. A missing or empty file is saved as a new one starting with "[过滤]"; every write
// replaces the file atomically. False with `error` set when the file cannot be read or written.
bool LoadFilterEntryFile(const std::filesystem::path& path, std::string_view key,
                         FilterEntryContent& content, std::string& error);
bool SaveFilterEntryFile(const std::filesystem::path& path, std::string_view key,
                         const ToleranceBand& band, const std::vector<std::string>& conditions,
                         std::string& error);

}  // namespace kelto::editors
