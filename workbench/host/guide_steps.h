#pragma once

#include <string>
#include <string_view>

#include "workbench/selection/filter_panel.h"

// What a guide module's result does to the filter panel ("SetState"). The payload is "name=items",
// then "&", then the row keys whose tolerance box the guide checks, separated by "|".
namespace kelto {

inline constexpr std::string_view kGuideStepOneTag = "过滤向导第一步：常规过滤";
inline constexpr std::string_view kGuideStepTwoTag = "过滤向导第二步：杀号过滤";

// Step 1: the range rows of group A, e.g. "常规过滤=和数值:10-20;奇数个数:0-2;&和数值|".
void ApplyGuideStepOne(FilterPanel& panel, std::string_view payload);
// Step 2: the kill rows, e.g. "杀号过滤=杀百位:0123;杀个位:9;&杀百位|".
void ApplyGuideStepTwo(FilterPanel& panel, std::string_view payload);

// Dispatches on the tag. Payloads of 9 bytes or less (counted in GBK bytes, `payload_bytes`) and
// unknown tags change nothing. True when a step was applied.
bool ApplyGuideBlock(FilterPanel& panel, std::string_view tag, std::string_view payload,
                     std::size_t payload_bytes);

}  // namespace kelto
