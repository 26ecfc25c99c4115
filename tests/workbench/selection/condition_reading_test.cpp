#include "workbench/selection/condition_reading.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(ConditionReadingTest, EachLineReadsAsTheRunTakesIt) {
  const struct {
    const char* line;
    LineTest test;
    const char* reading;
  } cases[] = {
      {"I|F|和值=12T|D:百位=9", LineTest::kRelation, "若上期和值为12，则删除百位为9的号码"},
      // The run tests conditions on the previous draw first; the reading follows it.
      {"I|C|跨度=5,F|百位=1T|K:和值=10", LineTest::kRelation,
       "若上期百位为1且号码的跨度为5，则只保留和值为10的号码"},
      // A field the run does not know holds, so the premise applies to every number.
      {"I|F|不存在=1T|D:百位=9", LineTest::kRelation, "对所有号码，删除百位为9的号码"},
      {"I|F|和值=12", LineTest::kRelation, "（无效的关联条件，不会满足）I|F|和值=12"},
      {"I|F|和值=12T|D:百位=9", LineTest::kSuperRelation, "若上期和值为12，则删除百位为9的号码"},
      {"E|0-1", LineTest::kSumTail, "容错：允许0至1条条件不满足"},
      {"E|x-1", LineTest::kSumTail, "容错范围无效：E|x-1"},
      {"D|和尾值:0", LineTest::kSumTail, "删除符合“和尾值:0”的号码"},
      {"K|和尾值:1,3", LineTest::kSumTail, "保留符合“和尾值:1,3”的号码"},
      {"K|:和尾过滤", LineTest::kIntelligent, "本机无专家条件，过滤时计为一条不满足：K|:和尾过滤"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadConditionLine(c.line, c.test), c.reading) << c.line;
}

TEST(ConditionReadingTest, ATextIsReadLineByLineAsTheRunSplitsIt) {
  EXPECT_EQ(ReadConditionText("E|0-1\r\nD|和尾值:0\r\n", LineTest::kSumTail),
            "容错：允许0至1条条件不满足\n删除符合“和尾值:0”的号码");
  EXPECT_EQ(ReadConditionText("", LineTest::kSumTail), "");
}

}  // namespace
}  // namespace kelto
