/*
 * Turns clicks on a position's digit boxes and quick-select list into a new selection text.
 * ToggleDigit flips one digit, and ApplyQuickSelect maps a list index to a fixed set, the inverse
 * of the previous selection, all digits, nothing, or a draw by RandomDigitPick from the caller's
 * generator.
 */
#include "workbench/selection/digit_pick.h"

#include <algorithm>
#include <array>

#include "engine/indicators.h"

namespace kelto {
namespace {

// Index order matters: items from "奇数" (index 5) on read kFixedSets at index minus 5, so "0路" at
// 11 gives kFixedSets[6], "0369".
constexpr std::array<std::string_view, 17> kQuickItems = {
    "选号", "全清", "全选", "反选", "机选", "奇数", "偶数", "质数", "合数",
    "大数", "小数", "0路",  "1路",  "2路",  "大号", "中号", "小号"};

// Fixed digit sets of the items after "机选", in list order. "质数" counts 1 as prime and "合数"
// counts 0 as composite, as players read those words.
constexpr std::array<std::string_view, 12> kFixedSets = {"13579", "02468", "12357", "04689",
                                                         "56789", "01234", "0369",  "147",
                                                         "258",   "789",   "3456",  "012"};

}  // namespace

std::string ToggleDigit(std::string_view selection, char digit) {
  std::string out(selection);
  if (IsDigitChosen(out, digit)) {
    // std::erase drops every copy, so an unchecked text such as "33" loses both.
    std::erase(out, digit);
  } else {
    out.push_back(digit);
  }
  // Sorting follows the append when IsDigitText accepts the text: "37" plus '1' becomes "371",
  // then "137".
  if (IsDigitText(out)) std::sort(out.begin(), out.end());
  return out;
}

bool IsDigitChosen(std::string_view selection, char digit) {
  return selection.find(digit) != std::string_view::npos;
}

std::span<const std::string_view> QuickSelectItems() { return kQuickItems; }

std::string ApplyQuickSelect(int index, std::string_view previous, std::mt19937& random) {
  switch (index) {
    case 2:
      return std::string(kAllDigits);
    case 3: {
      std::string out;
      for (char d : kAllDigits) {
        // Walking kAllDigits in order keeps the result ascending: previous "0369" gives "124578".
        if (!IsDigitChosen(previous, d)) out.push_back(d);
      }
      return out;
    }
    case 4:
      return RandomDigitPick(random);
    default:
      if (index >= 5 && index < 5 + static_cast<int>(kFixedSets.size())) {
        return std::string(kFixedSets[index - 5]);
      }
      return {};  // "选号", "全清" and anything unknown
  }
}

std::string RandomDigitPick(std::mt19937& random) {
  std::uniform_int_distribution<int> count_dist(0, 10);
  std::uniform_int_distribution<int> digit_dist(0, 9);
  const int count = count_dist(random);
  std::string out;
  for (int i = 0; i < count; ++i) out.push_back(static_cast<char>('0' + digit_dist(random)));
  std::sort(out.begin(), out.end());
  // Count 3 drawing 7, 2, 7 gives "277", then "27", so fewer digits than the count may come back.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace kelto
