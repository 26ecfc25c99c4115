#include <gtest/gtest.h>

#include <sstream>

#include "cli/command.h"

namespace kelto::cli {
namespace {

TEST(AnalyzeTest, RejectsAnythingButThreeDigits) {
  std::ostringstream out, err;
  CommandContext ctx{{"12a"}, out, err};
  EXPECT_EQ(RunAnalyze(ctx), 2);
  EXPECT_TRUE(out.str().empty());
  EXPECT_NE(err.str().find("12a"), std::string::npos);
}

}  // namespace
}  // namespace kelto::cli
