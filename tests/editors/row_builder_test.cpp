// The plain rows' builders: every line they compose is read by the row's own line test as meant,
// reads back into the same content, and malformed lines are refused with a reason.
#include "editors/rows/row_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/condition_line.h"
#include "engine/indicators.h"
#include "engine/run_context.h"
#include "tests/engine/condition_fixture.h"
#include "workbench/host/module_table.h"
#include "workbench/selection/row_registry.h"

namespace kelto::editors {
namespace {

// Compiles a composed line with the builder's own test and checks a number against the issue after
// the dozen draws.
class RowBuilderTest : public ::testing::Test {
 protected:
  // For the issue after the dozen draws: 冷温热 C=0456789;W=3;H=12, previous draw 123.
  DrawHistory history_ = testing::DozenDraws();
  // Built from history_, so history_ must stay declared first, since members initialise in
  // declaration order.
  RunContext context_{history_, testing::kNextIssue};

  bool Holds(const RowBuilder& b, const std::string& line, std::string_view number) const {
    return CompiledLine::Compile(line, BuilderTest(b)).Holds(number, context_);
  }
};

// For an unknown key it records a failure and falls back to the first builder, so the loops go on
// instead of dereferencing null.
const RowBuilder& Builder(std::string_view key) {
  const RowBuilder* b = FindRowBuilder(key);
  EXPECT_NE(b, nullptr) << key;
  return b ? *b : RowBuilders().front();
}

struct Case {
  const char* row;
  RowInput input;
  const char* line;
  const char* kept;     // a number the line keeps
  const char* dropped;  // and one it does not
};

// keep defaults to true, which composes K|; false composes D|, as the 数据类型 and 大小过滤 cases show.
RowInput In(int choice, std::vector<std::string> values, bool keep = true) {
  RowInput input;
  input.keep = keep;
  input.choice = choice;
  input.values = std::move(values);
  return input;
}

std::vector<Case> Cases() {
  // History rows carry a period count, composed as :2, and the 条件过滤 row takes bounds, composed as
  // G个1-2.
  RowInput history = In(0, {"直选类型"});
  history.count = 2;
  RowInput count = In(0, {"0369"});
  count.lower = 1;
  count.upper = 2;
  return {
      {"加胆过滤", In(0, {"58"}), "K|0:58", "705", "123"},
      {"加胆过滤", In(1, {"1*3", "2**"}), "K|P:1*3,2**", "193", "194"},
      {"数据类型", In(1, {"顺序三连"}), "K|连号类型:顺序三连", "901", "135"},
      {"数据类型", In(2, {"三隔"}, false), "D|隔号类型:三隔", "123", "135"},
      {"和值过滤", In(0, {"10", "11"}), "K|和值为:10,11", "145", "999"},
      {"历史开奖", history, "K|0:直选类型:2", "456", "789"},
      {"交集过滤", In(0, {"0123", "456", "789"}), "K|交集:0123,456,789", "047", "074"},
      {"特征过滤", In(0, {"热热温"}), "K|冷温热特征:热热温", "123", "456"},
      {"特征过滤", In(3, {"升平降"}), "K|升降平特征:升平降", "320", "123"},
      {"奇偶过滤", In(0, {"奇偶偶"}), "K|奇偶型:奇偶偶", "146", "246"},
      {"大小过滤", In(0, {"大小大"}, false), "D|大小型:大小大", "057", "507"},
      {"质合过滤", In(0, {"质合质"}), "K|质合型:质合质", "147", "444"},
      {"两码过滤", In(3, {"13"}), "K|3:13", "301", "112"},
      {"两码过滤", In(0, {"12"}), "K|0:12", "125", "152"},
      {"AC过滤", In(0, {"1"}), "K|AC值:1", "111", "124"},
      {"条件过滤", count, "K|:0369,G个1-2", "301", "369"},
      {"码距过滤", In(0, {"5"}), "K|码距值:5", "178", "900"},
      {"012路", In(0, {"120"}), "K|012路:120", "150", "051"},
      {"直选过滤", In(0, {"123", "456"}), "K|直选号码:123,456", "456", "654"},
      {"定位过滤", In(1, {"奇偶-奇", "大小-大"}), "K|十位过滤:奇偶-奇,大小-大", "113", "123"},
  };
}

// Each case is composed, tested on one kept and one dropped number, parsed back and composed again
// to the same line.
TEST_F(RowBuilderTest, ComposedLinesAreReadByTheRowsTestAndReadBack) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.line);
    const RowBuilder& b = Builder(c.row);
    EXPECT_EQ(ComposeRowLine(b, c.input), c.line);
    EXPECT_TRUE(Holds(b, c.line, c.kept));
    EXPECT_FALSE(Holds(b, c.line, c.dropped));

    RowInput back;
    std::string error;
    ASSERT_TRUE(ParseRowLine(b, c.line, back, error)) << error;
    // Only keep, choice and values are compared directly; the count and bounds are checked through
    // the recomposed line.
    EXPECT_EQ(back.keep, c.input.keep);
    EXPECT_EQ(back.choice, c.input.choice);
    EXPECT_EQ(back.values, c.input.values);
    EXPECT_EQ(ComposeRowLine(b, back), c.line);
  }
}

// Every name of every choice of every builder, composed alone, must keep at least one of all
// numbers.
TEST_F(RowBuilderTest, EveryOfferedValueKeepsSomeNumber) {
  // A value the test cannot match (a misspelt pattern, a head the test skips wrongly) would make
  // its tick box a trap that empties the bet list.
  const std::vector<std::string> numbers = AllNumbers();
  for (const RowBuilder& b : RowBuilders()) {
    for (std::size_t c = 0; c < b.choices.size(); ++c) {
      for (const std::string& name : b.choices[c].names) {
        RowInput input = In(static_cast<int>(c), {name});
        // A positive period count, since history lines with none or with 0 are refused.
        input.count = 12;
        const std::string line = ComposeRowLine(b, input);
        const CompiledLine compiled = CompiledLine::Compile(line, BuilderTest(b));
        bool some = false;
        for (const std::string& n : numbers) some = some || compiled.Holds(n, context_);
        EXPECT_TRUE(some) << line;
      }
    }
  }
}

TEST_F(RowBuilderTest, EveryRowWithoutAnEditorOfItsOwnHasABuilder) {
  for (const RowModule& m : RowModules()) {
    const std::string_view key = FilterRow(m.row).key;
    if (!m.caption.empty()) continue;  // a row's second editor (组选过滤) is a form of its own
    const RowBuilder* b = FindRowBuilder(key);
    // A builder exists exactly when the row's editor comes from the row form. The module lookup
    // must then find that same builder, and its help page must exist on disk.
    EXPECT_EQ(b != nullptr, m.editor->source == ModuleSource::kRowForm) << key;
    if (!b) continue;
    EXPECT_EQ(FindModuleBuilder(m.editor->module), b) << m.editor->module;
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::path(KELTO_APP_DIR) / "Help" / b->help_page))
        << b->help_page;
  }
}

TEST_F(RowBuilderTest, MalformedLinesAreRefusedWithTheReason) {
  struct Bad {
    const char* row;
    const char* line;
    const char* reason;  // part of the message
  };
  // A message passes if it contains the reason: the refused part in quotes, the head the row
  // expects, or a word naming the rule, such as 通配 for 1* or 容错 for a tolerance line.
  const Bad cases[] = {
      {"和值过滤", "X|和值为:1", "“K|”"},
      {"和值过滤", "K|和值为:28", "“28”"},
      {"和值过滤", "K|和值:10", "“K|和值为:”"},
      {"AC过滤", "K|AC值:1,x", "“x”"},
      {"码距过滤", "K|码距值:", "没有任何值"},
      {"交集过滤", "K|交集:012,345", "3 组"},
      {"交集过滤", "K|交集:012,,789", "“”"},
      {"条件过滤", "K|:0369,G个2-1", "G个"},
      {"条件过滤", "K|:0369", "G个"},
      {"历史开奖", "K|0:直选类型", "期数"},
      {"历史开奖", "K|0:直选类型:0", "期数"},
      {"直选过滤", "K|直选号码:12", "“12”"},
      {"加胆过滤", "K|P:1*", "通配"},
      {"两码过滤", "K|4:12", "“K|3:”"},
      {"特征过滤", "K|冷暖热特征:冷冷冷", "“K|冷温热特征:”"},
      {"数据类型", "E|0-1", "容错"},
      {"奇偶过滤", "K|奇偶型:奇偶偶;D|奇偶型:奇奇奇", "“;”"},
  };
  for (const Bad& bad : cases) {
    SCOPED_TRACE(bad.line);
    RowInput input;
    std::string error;
    EXPECT_FALSE(ParseRowLine(Builder(bad.row), bad.line, input, error));
    EXPECT_NE(error.find(bad.reason), std::string::npos) << error;
  }
  // Blanks vanish as they do in the run.
  RowInput input;
  std::string error;
  // Blanks around every separator are dropped, leaving the values 1 and 2.
  EXPECT_TRUE(ParseRowLine(Builder("和值过滤"), " K | 和值为 : 1 , 2 ", input, error)) << error;
  EXPECT_EQ(input.values, (std::vector<std::string>{"1", "2"}));
}

}  // namespace
}  // namespace kelto::editors
