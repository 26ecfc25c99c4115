#pragma once

#include <string>
#include <string_view>
#include <vector>

// TRefresher: the update checker. It collects the update description's entries ("NewVersion=1.0.1",
// "Version=...", "IsNecessaryUpdate=True", ...) in document order and compares the newest version
// with the installed one.
namespace kelto {

class TRefresher {
 public:
  // The remote description's path on the main site.
  static constexpr const char* kUpdatePath = "/SoftConfig/PL3ZRNUpdate.XML";

  // Fetches and walks the description at `url`. Any failure (no address, no network, a malformed
  // or absurdly nested document) is swallowed and leaves the newest version empty.
  static TRefresher Fetch(const std::string& url);

  // Walks a description already in hand.
  explicit TRefresher(std::string_view xml);

  // 0 no update, 1 optional update, 2 mandatory update. Versions compare as plain byte strings, so
  // "1.10" is lower than "1.9".
  int CheckVersion(const std::string& local_version);

  const std::vector<std::string>& entries() const { return entries_; }
  const std::string& newest_version() const { return newest_version_; }
  bool mandatory() const { return mandatory_; }

 private:
  TRefresher() = default;
  std::vector<std::string> entries_;  // "Name=value", depth first, an element before its children
  std::string newest_version_;        // the value of the first entry
  bool mandatory_ = false;
};

}  // namespace kelto
