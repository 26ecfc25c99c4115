#pragma once

#include <array>
#include <string>
#include <string_view>

// Intelligent-filter conditions: "K|:" (keep) or "D|:" (remove) followed by the ticked categories
// in the dialog's box order, joined by ',', e.g. K|:组选过滤,和尾过滤,历史开奖.
namespace kelto::editors {

inline constexpr std::array<const char*, 12> kCategories = {
    "条件过滤", "组选过滤", "奇数个数", "码距过滤", "加胆过滤", "大数个数",
    "和尾过滤", "数据类型", "和值范围", "012过滤",  "和值过滤", "历史开奖",
};

inline constexpr std::string_view kCategoryLabel = "";  // the categories follow "K|:" directly

using Categories = std::array<bool, kCategories.size()>;

std::string CategoryCondition(bool keep, const Categories& ticked);

struct CategoryRow {
  bool keep = false;
  Categories ticked{};
};

// A row read back: "保留" when it holds "K|" anywhere; every piece after its first ':' ticks the
// box of that caption, pieces naming none are ignored.
CategoryRow ParseCategoryRow(std::string_view row);

}  // namespace kelto::editors
