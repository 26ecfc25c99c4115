#include <gtest/gtest.h>

#include "engine/indicators.h"

namespace kelto {
namespace {

TEST(NumberTypeTest, RingRuns) {
  EXPECT_TRUE(MatchNumberType("连号类型", "顺序三连", "901"));
  EXPECT_TRUE(MatchNumberType("连号类型", "倒序三连", "109"));
  EXPECT_TRUE(MatchNumberType("连号类型", "乱序三连", "091"));
}

}  // namespace
}  // namespace kelto
