#include "common/file_dialogs.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(FileDialogsTest, DefaultSuffixComesFromTheFirstPatternOfTheFirstFilter) {
  const struct {
    const char* filters;
    const char* suffix;
  } cases[] = {
      {"(设置文件).ksx (*.ksx)", "ksx"},  // the caption's own parentheses are not the pattern
      {"过滤设置文件(*.flr)", "flr"},
      {"方案 (*.txt *.ksx);;全部 (*)", "txt"},
      {"全部 (*)", ""},
      {"任意 (*.*)", ""},
      {"没有括号", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DefaultSuffixOfFilters(c.filters), c.suffix) << c.filters;
}

}  // namespace
}  // namespace kelto
