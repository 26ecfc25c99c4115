#include "validation/core/validation_family.h"

#include <array>

namespace kelto::validation {
namespace {

using K = FamilyKind;
using T = LineTest;

constexpr std::array<ValidationFamily, 21> kFamilies = {{
    {"常规过滤", "常规过滤", K::kGeneral, T::kIntelligent},
    {"加胆过滤", "加胆过滤", K::kCondition, T::kBanker},
    {"数据类型", "数据类型", K::kCondition, T::kType},
    {"和值过滤", "和值过滤", K::kCondition, T::kSum},
    {"合值过滤", "合值过滤", K::kCondition, T::kSumTail},
    {"奇偶过滤", "奇偶过滤", K::kCondition, T::kOddEven},
    {"大小过滤", "大小过滤", K::kCondition, T::kBigSmall},
    {"质合过滤", "质合过滤", K::kCondition, T::kPrime},
    {"两码过滤", "两码过滤", K::kCondition, T::kPair},
    {"AC过滤", "A C过滤", K::kCondition, T::kAc},
    {"条件过滤", "条件过滤", K::kCondition, T::kDigitCount},
    {"码距过滤", "码距过滤", K::kCondition, T::kDistance},
    {"012路", "012路", K::kCondition, T::kRoad},
    {"直选过滤", "直选过滤", K::kCondition, T::kStraight},
    {"定位过滤", "定位过滤", K::kCondition, T::kPositionTrait},
    {"历史开奖", "历史过滤", K::kHistory, T::kHistory},
    {"交集过滤", "交集过滤", K::kCross, T::kCross},
    {"杀号过滤", "杀号过滤", K::kKill, T::kIntelligent},
    {"特征过滤", "特征过滤", K::kTrait, T::kTrait},
    {"关联过滤", "关联过滤", K::kRelation, T::kRelation},
    {"超级过滤", "超级过滤", K::kRelation, T::kSuperRelation, true},
}};

}  // namespace

const ValidationFamily* FindValidationFamily(std::string_view key) {
  for (const ValidationFamily& family : kFamilies)
    if (family.key == key) return &family;
  return nullptr;
}

}  // namespace kelto::validation
