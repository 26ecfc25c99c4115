#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Past draws held in memory, newest first. The statements that read many draws (the filter run's
// history window, the validation's draws, all drawn issues) load into one of these once; the filter
// run and the validation then walk it as often as they like without touching the database.
namespace kelto {

struct DrawRecord {
  std::int64_t issue = 0;  // the issue number; newest = largest
  std::string result;      // three digits, hundreds first ("073"); empty when not drawn yet
  std::string cwh;  // stored characteristic strings (UTF-8, e.g. "冷温热"); empty until computed
  std::string rsm;
  std::string ael;
  std::string nap;
};

class DrawHistory {
 public:
  DrawHistory() = default;
  // `newest_first` must be ordered by issue, largest first.
  explicit DrawHistory(std::vector<DrawRecord> newest_first) : records_(std::move(newest_first)) {}

  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  const DrawRecord& operator[](std::size_t i) const { return records_[i]; }
  std::span<const DrawRecord> all() const { return records_; }

  // The draws with an issue number smaller than `issue`, newest first, as a view (no copy). This is
  // "the history before an issue" that the characteristics and the relation lines read.
  std::span<const DrawRecord> Before(std::int64_t issue) const;

  // The first `count` draws of `draws` (fewer when fewer exist).
  static std::span<const DrawRecord> Front(std::span<const DrawRecord> draws, std::size_t count) {
    return draws.first(count < draws.size() ? count : draws.size());
  }

 private:
  std::vector<DrawRecord> records_;
};

}  // namespace kelto
