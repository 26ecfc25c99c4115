// The editors' preview: the bets of the setup in ~Temp.ksx, and how many of them a row's text
// keeps, the same count a filter run with only that row switched on leaves.
#include "editors/preview/bet_preview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "common/text_file.h"
#include "engine/indicators.h"
#include "tests/engine/condition_fixture.h"
#include "workbench/filterrun/filter_run.h"
#include "workbench/selection/row_registry.h"

namespace kelto::editors {
namespace {

// For each row and text, Kept must equal the count FilterBets leaves over all numbers. That count
// comes from a fresh panel with only that row switched on and holding that text, run against the
// dozen draws.
TEST(BetPreview, CountsWhatAFilterRunWithTheRowAloneLeaves) {
  const DrawHistory history = testing::DozenDraws();
  const std::vector<std::string> bets = AllNumbers();
  BetPreview preview(bets, testing::kNextIssue, history);
  struct RowText {
    const char* row;
    const char* text;
  };
  // The texts cover keep (K|) and remove (D|) lines, an E| band line above other lines, a history
  // line and a relation line.
  for (const RowText& r : {
           RowText{"和值过滤", "K|和值为:10,11"},
           RowText{"和值过滤", "E|1-1\r\nK|和值为:10\r\nD|和值为:11"},
           RowText{"特征过滤", "D|冷温热特征:冷冷冷"},
           RowText{"历史开奖", "D|0:直选类型,组六类型:5"},
           RowText{"直选过滤", "K|组6:123,456"},
           RowText{"关联过滤", "I|F|和值=6T|K:百位=1"},
       }) {
    SCOPED_TRACE(r.text);
    FilterPanel panel;
    const int index = FindFilterRow(r.row);
    panel.SetRowOn(index, true);
    panel.SetConditions(index, r.text);
    ScriptedPrompter prompter;
    const std::size_t survivors =
        FilterBets(bets, panel, std::to_string(testing::kNextIssue), history, prompter).size();
    EXPECT_EQ(preview.Kept(r.text, *FilterRow(index).line_test), survivors);
    // Each case must remove something, so an equality that held only because nothing was filtered
    // would not pass.
    EXPECT_LT(survivors, bets.size());
  }
  // No condition: everything stays.
  EXPECT_EQ(preview.Kept(" \r\n", LineTest::kSum), bets.size());
  // With a source the caption names it in full-width parentheses; without one, as in the zero-bet
  // case, no parenthesis appears.
  EXPECT_EQ(BetPreview::Caption(1000, 63, BetSource::kSelection),
            "当前号码 1000 注（按选号生成），本行条件保留 63 注");
  EXPECT_EQ(BetPreview::Caption(456, 63, BetSource::kBetList),
            "当前号码 456 注（投注列表），本行条件保留 63 注");
  EXPECT_EQ(BetPreview::Caption(0, 0), "当前号码 0 注，本行条件保留 0 注");
}

TEST(BetPreview, TakesTheBetsFromTheSelectionAndBetTypeOfTheSettingsFile) {
  // The process id in the name keeps concurrent test processes from writing the same settings
  // file.
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("kelto-preview-" + std::to_string(::getpid()) + ".ksx");
  auto bets_of = [&file](const std::vector<std::string>& lines) {
    EXPECT_TRUE(text::WriteTextFile(file, lines));
    return BetPreview::FromSettingsFile(file).bets();
  };
  using Strings = std::vector<std::string>;
  const Strings direct = {"[投注信息]",   "投注期号=2024013", "[投注号码]", "第一位(百)=12",
                          "第二位(十)=3", "第三位(个)=34",    "[投注类型]", "类型=1"};
  // Type 1 with hundreds 1,2, tens 3 and units 3,4 gives the 2×1×2 = 4 direct bets 133, 134, 233,
  // 234.
  EXPECT_EQ(bets_of(direct), (Strings{"133", "134", "233", "234"}));
  Strings group = direct;
  group.back() = "类型=2";
  group.push_back("组选类型=2");  // 组6单投
  const Strings group_six = bets_of(group);
  EXPECT_FALSE(group_six.empty());
  // Only membership is checked: every generated bet is group six, whatever their number.
  for (const std::string& bet : group_six) EXPECT_TRUE(IsGroupSix(bet)) << bet;
  // An incomplete selection generates nothing, as the workbench refuses to.
  EXPECT_TRUE(bets_of({"[投注信息]", "投注期号=2024013", "第一位(百)=1", "第二位(十)=2"}).empty());

  // The workbench's list, when it holds bets, is what the preview judges, whatever the selection.
  const Strings list = {"145", "541"};
  EXPECT_EQ(BetPreview::FromSettingsFile(file, &list).bets(), list);
  EXPECT_EQ(BetPreview::FromSettingsFile(file, &list).source(), BetSource::kBetList);
  ASSERT_TRUE(text::WriteTextFile(file, direct));
  EXPECT_EQ(BetPreview::FromSettingsFile(file, &list).bets(), list);
  const Strings empty;
  // An empty list does not count as holding bets, so the selection is generated and the source is
  // kSelection.
  EXPECT_EQ(BetPreview::FromSettingsFile(file, &empty).bets(),
            (Strings{"133", "134", "233", "234"}));
  EXPECT_EQ(BetPreview::FromSettingsFile(file, &empty).source(), BetSource::kSelection);
  std::filesystem::remove(file);
  // With the file removed there is nothing to read, and the preview holds zero bets.
  EXPECT_EQ(BetPreview::FromSettingsFile(file).bet_count(), 0u);
}

}  // namespace
}  // namespace kelto::editors
