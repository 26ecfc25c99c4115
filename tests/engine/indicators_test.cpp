#include "engine/indicators.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(IndicatorsTest, TripleSeven) {
  EXPECT_EQ(BetType("777"), "组三");
  EXPECT_FALSE(IsGroupThree("777"));
  EXPECT_FALSE(IsGroupSix("777"));
  EXPECT_EQ(AcValue("777"), 1);
  EXPECT_EQ(SpanValue("777"), 0);
}

}  // namespace
}  // namespace kelto
