/*
 * Tests the host-side models that turn guide text, shared-memory blocks and module messages into
 * FilterPanel state, plus the date, issue-list and web-link helpers the host shows. Guide and
 * file-map tests create the named SharedMemoryBlock themselves and write bytes into it. They then
 * call the readers, so a block must be created before ReadGuideMap or ReadFileMapConditionText can
 * see anything. The guide and condition tests compare FilterPanel rows, groups and totals after
 * each call. Module, prompt and link tests record user-visible output through ScriptedPrompter
 * instead of showing dialogs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "common/messages.h"
#include "common/prompter.h"
#include "common/shared_memory.h"
#include "common/short_string.h"
#include "common/string_heap.h"
#include "workbench/host/condition_fields.h"
#include "workbench/host/guide_steps.h"
#include "workbench/host/issue_list.h"
#include "workbench/host/module_calls.h"
#include "workbench/host/module_table.h"
#include "workbench/host/shared_blocks.h"
#include "workbench/host/web_links.h"

namespace kelto {
namespace {

// Row indices passed to panel.row(). Each must be the row the panel keeps under the key in its
// comment, or the checks below test the wrong row.
constexpr int kSumRow = 2;   // "和数值"
constexpr int kBigRow = 1;   // "大数个数"
constexpr int kSpanRow = 3;  // "跨度值"
// The three kill rows sit together in the kill group (RowGroup::kK). The step-two test relies on
// them being outside group A.
constexpr int kKillHundreds = 12, kKillTens = 13, kKillUnits = 14;
constexpr int kSummValueRow = 18;  // "合值过滤"

// Copies the tag's ShortString to offset 0 and the payload's to kGuideMapPayloadOffset as raw
// bytes, the layout ReadGuideMap reads back. Each call overwrites both fields, so nothing from an
// earlier write remains.
void WriteGuideMap(SharedMemoryBlock& block, std::string_view tag, std::string_view payload) {
  const ShortString t = ShortString::FromUtf8(tag);
  const ShortString p = ShortString::FromUtf8(payload);
  std::memcpy(block.data(), &t, sizeof t);
  std::memcpy(block.data() + kGuideMapPayloadOffset, &p, sizeof p);
}

// Short-circuits: when no block can be read, ApplyGuideBlock is never called and the panel stays
// untouched.
bool ApplyFromBlock(FilterPanel& panel) {
  std::optional<GuideBlock> read = ReadGuideMap();
  return read && ApplyGuideBlock(panel, read->tag, read->payload, read->payload_bytes);
}

// In the payload, the text before '&' switches listed rows on with their from-to range. The
// '|'-separated list after '&' (part B) ticks the tolerance box of the rows it names.
TEST(GuideStepOne, SwitchesGroupAToThePayloadRowsAndMarksPartB) {
  FilterPanel panel;
  panel.SetRowOn(kBigRow, true);  // on before the guide: switched off by it
  panel.group(RowGroup::kA).select_all = true;
  // Step one rewrites group A as a whole: rows not named before '&' are switched off and the
  // group's select-all is cleared.
  ApplyGuideStepOne(panel, "常规过滤=和数值:10-20;AC值:2-3;E|0-1;&和数值|跨度值|杀百位|");

  EXPECT_FALSE(panel.row(kBigRow).on);
  EXPECT_FALSE(panel.group(RowGroup::kA).select_all);
  const FilterRowState& sum = panel.row(kSumRow);
  EXPECT_TRUE(sum.on && sum.value_enabled && sum.tolerance_enabled);
  EXPECT_EQ(sum.from, 10);
  EXPECT_EQ(sum.to, 20);
  // The sum row is named both before '&' and in part B, so it is on with its tolerance ticked. The
  // AC row is named only before '&', so its tolerance stays clear.
  EXPECT_TRUE(sum.tolerance);
  EXPECT_TRUE(panel.row(kAcRow).on);
  EXPECT_EQ(panel.row(kAcRow).from, 2);
  EXPECT_EQ(panel.row(kAcRow).to, 3);
  EXPECT_FALSE(panel.row(kAcRow).tolerance);
  // Part B checks group-A rows only, whether they are on or not.
  EXPECT_TRUE(panel.row(kSpanRow).tolerance);
  EXPECT_FALSE(panel.row(kSpanRow).on);
  // The kill-hundreds row is named in part B, but it is not in group A, so step one leaves its
  // tolerance alone.
  EXPECT_FALSE(panel.row(kKillHundreds).tolerance);
}

// Step two first clears the kill tab: the tens row was on with digit 4 chosen, and both are
// undone. Then each "row:digits" item is applied.
TEST(GuideStepTwo, ResetsTheKillTabThenAppliesItsItems) {
  FilterPanel panel;
  panel.SetRowOn(kKillTens, true);
  panel.SetKillDigit(kKillTens, 4, true);
  ApplyGuideStepTwo(panel, "杀号过滤=杀百位:0123;杀个位:9;&杀个位|和数值|");

  EXPECT_FALSE(panel.row(kKillTens).on);
  EXPECT_TRUE(panel.row(kKillTens).digits.none());
  const FilterRowState& hundreds = panel.row(kKillHundreds);
  EXPECT_TRUE(hundreds.on && hundreds.value_enabled);
  // std::bitset::to_string prints bit 9 first. Digits 0123 set bits 0-3, so the string ends in
  // four ones.
  EXPECT_EQ(hundreds.digits.to_string(), "0000001111");
  // Tolerable even though total tolerance is off.
  EXPECT_FALSE(panel.total().on);
  EXPECT_TRUE(hundreds.tolerance_enabled);
  EXPECT_TRUE(panel.group(RowGroup::kK).tolerance_enabled);
  // Part B here ticks only kill rows: units is ticked, hundreds is not named, and the sum row,
  // though named, is outside the kill tab and stays clear.
  EXPECT_TRUE(panel.row(kKillUnits).tolerance);
  EXPECT_FALSE(hundreds.tolerance);
  EXPECT_FALSE(panel.row(kSumRow).tolerance);
}

// The tag alone selects step one or step two, and an unknown tag is not applied. The minimum
// payload length is measured after conversion to GBK, where each Chinese character is two bytes
// rather than three.
TEST(GuideMapBlock, DispatchesOnTheTagAndIgnoresShortPayloadsCountedInGbkBytes) {
  std::unique_ptr<SharedMemoryBlock> block =
      SharedMemoryBlock::CreateOrOpen(kGuideMapName, kGuideMapSize);
  ASSERT_TRUE(block);
  struct Case {
    const char* tag;
    const char* payload;
    bool applied;
  };
  const Case cases[] = {
      {"过滤向导第一步：常规过滤", "X=和数值:10-20", true},
      {"过滤向导第二步：杀号过滤", "X=杀百位:01", true},
      {"过滤向导第三步", "X=和数值:10-20", false},
      // 9 GBK bytes (12 in UTF-8): too short.
      {"过滤向导第一步：常规过滤", "和数值:1-", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payload);
    WriteGuideMap(*block, c.tag, c.payload);
    FilterPanel panel;
    EXPECT_EQ(ApplyFromBlock(panel), c.applied);
    // Every refused payload names the sum row, so a wrongly applied one would switch that row on.
    if (!c.applied) {
      EXPECT_FALSE(panel.row(kSumRow).on);
    }
  }
  // Dropping the test's only handle removes the block. The reader then returns nothing and
  // ApplyFromBlock fails without touching the panel.
  block.reset();
  FilterPanel panel;
  EXPECT_FALSE(ReadGuideMap());
  EXPECT_FALSE(ApplyFromBlock(panel));
}

// ReadFileMapConditionText tells apart a missing block (no value) and an empty reference (an empty
// string).
TEST(FileMapBlock, FollowsTheConditionTextReference) {
  EXPECT_FALSE(ReadFileMapConditionText()) << "no block, no hand-over";
  std::unique_ptr<SharedMemoryBlock> block =
      SharedMemoryBlock::CreateOrOpen(kFileMapName, kFileMapSize);
  ASSERT_TRUE(block);
  EXPECT_EQ(ReadFileMapConditionText(), std::string()) << "a fresh block holds a null reference";
  // The block stores a 4-byte string_heap handle that the reader resolves to text.
  const std::uint32_t handle = string_heap::Create("E|0-1\r\nK|和尾值:1,3");
  unsigned char* p = block->data() + kFileMapConditionTextOffset;
  // Writes the handle low byte first. For example, handle 0x0105 becomes bytes 05 01 00 00.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(handle >> (8 * i));
  EXPECT_EQ(ReadFileMapConditionText(), "E|0-1\r\nK|和尾值:1,3");
  EXPECT_EQ(ReadFileMapConditionText(), "E|0-1\r\nK|和尾值:1,3") << "the reader never releases it";
  // The test created the heap string, and the reader does not release it, so the test frees it
  // here.
  string_heap::Release(handle);
}

// HandOver stores the text on the row and enables the field. Cancel keeps a row that has text but
// switches off one without text. Null always clears the text and switches the row off.
TEST(ConditionFieldsTest, BaseCancelAndNullMessages) {
  FilterPanel panel;
  ConditionFields fields;
  panel.SetRowOn(kSummValueRow, true);

  fields.HandOver(panel, kSummValueRow, "K|和尾值:1");
  EXPECT_TRUE(fields.enabled(kSummValueRow));
  EXPECT_EQ(panel.row(kSummValueRow).conditions, "K|和尾值:1");

  fields.Cancel(panel, kSummValueRow);  // text kept: the row stays on
  EXPECT_TRUE(fields.enabled(kSummValueRow));
  EXPECT_TRUE(panel.row(kSummValueRow).on);
  EXPECT_TRUE(panel.row(kSummValueRow).value_enabled);

  fields.Null(panel, kSummValueRow);
  EXPECT_FALSE(fields.enabled(kSummValueRow));
  EXPECT_EQ(panel.row(kSummValueRow).conditions, "");
  EXPECT_FALSE(panel.row(kSummValueRow).on);
  EXPECT_FALSE(panel.row(kSummValueRow).value_enabled);

  panel.SetRowOn(kSummValueRow, true);
  fields.Cancel(panel, kSummValueRow);  // no text: the row goes off
  EXPECT_FALSE(fields.enabled(kSummValueRow));
  EXPECT_FALSE(panel.row(kSummValueRow).on);
  EXPECT_FALSE(panel.row(kSummValueRow).value_enabled);
}

// Switching the row off through a message must leave it exactly as SetRowOn(false) does by hand.
// It must also disable the tolerance box and clear the group's select-all.
TEST(ConditionFieldsTest, AMessageSwitchesARowOffAsTheUserWould) {
  // The whole group on with total tolerance: every row's tolerance box usable, "全选" checked.
  auto setup = [](FilterPanel& panel) {
    panel.SetTotalTolerance(true);
    panel.SetGroupSelectAll(FilterRow(kSummValueRow).group, true);
    panel.SetRowTolerance(kSummValueRow, true);
  };
  FilterPanel by_hand;
  setup(by_hand);
  by_hand.SetRowOn(kSummValueRow, false);

  // Captureless lambdas convert to plain function pointers, which lets the message table be a
  // const array. kSummValueRow is constexpr, so it needs no capture.
  const struct {
    const char* message;
    void (*send)(ConditionFields&, FilterPanel&);
  } cases[] = {
      {"Cancel", [](ConditionFields& f, FilterPanel& p) { f.Cancel(p, kSummValueRow); }},
      {"Null", [](ConditionFields& f, FilterPanel& p) { f.Null(p, kSummValueRow); }},
  };
  for (const auto& c : cases) {
    FilterPanel panel;
    setup(panel);
    // Guards the premise: if setup failed to enable tolerance, the later EXPECT_FALSE on
    // tolerance_enabled would prove nothing.
    ASSERT_TRUE(panel.row(kSummValueRow).tolerance_enabled);
    ConditionFields fields;
    c.send(fields, panel);
    const FilterRowState& got = panel.row(kSummValueRow);
    const FilterRowState& want = by_hand.row(kSummValueRow);
    EXPECT_EQ(got.on, want.on) << c.message;
    EXPECT_EQ(got.value_enabled, want.value_enabled) << c.message;
    EXPECT_EQ(got.tolerance, want.tolerance) << c.message;
    EXPECT_FALSE(got.tolerance_enabled) << c.message;
    const RowGroup group = FilterRow(kSummValueRow).group;
    EXPECT_FALSE(panel.group(group).select_all) << c.message;
  }
}

// Row 27 carries two editors and so appears twice in RowModules(). The std::set removes the repeat
// before the count check.
TEST(ModuleTable, EveryEditorRowAndMessageIsKnown) {
  std::set<int> rows;
  for (const RowModule& m : RowModules()) {
    rows.insert(m.row);
    EXPECT_EQ(FilterRow(m.row).kind, RowKind::kCondition) << m.editor->module;
  }
  // Every condition row has an editor.
  for (int i = 0; i < kRowCount; ++i) {
    // Comparing the two booleans checks both directions: a condition row without an editor fails,
    // and so does an editor on a non-condition row.
    EXPECT_EQ(rows.count(i) == 1, FilterRow(i).kind == RowKind::kCondition) << FilterRow(i).key;
  }
  EXPECT_EQ(FindRowModule(18)->editor->entry, "GetSummValueFrmClass");
  EXPECT_EQ(FindRowModule(30)->cancel, "OrientationCancel");
  EXPECT_EQ(FindRowModule(31)->editor->kind, EntryKind::kIssueApplication);
  EXPECT_EQ(FindRowModule(2), nullptr);

  // The straight row's second editor: offered after its own, each module once (the trait editor
  // answers with two families but is one editor).
  const std::vector<const RowModule*> straight = RowEditors(27);
  ASSERT_EQ(straight.size(), 2u);
  EXPECT_EQ(straight[0]->editor->module, "sStraight");
  EXPECT_EQ(straight[0]->caption, "");
  EXPECT_EQ(straight[1]->editor->module, "sComboSieve");
  EXPECT_EQ(straight[1]->caption, "组选过滤");
  EXPECT_EQ(straight[1]->base, "Group");
  // FindRowModule returns the row's first editor, the same object RowEditors lists first.
  EXPECT_EQ(FindRowModule(27), straight[0]);
  EXPECT_EQ(RowEditors(11).size(), 1u);
  EXPECT_EQ(FindEditorRow("sComboSieve"), &FilterRow(27));
  // FindRowEditor returns the address of the editor field inside the FilterRow entry, so identity
  // rather than equality is compared.
  EXPECT_EQ(FindRowEditor("sComboSieve"), &FilterRow(27).second_editor);
  EXPECT_EQ(FindRowEditor("sAddUp"), &FilterRow(8).editor);
  EXPECT_EQ(FindRowEditor(""), nullptr);
  EXPECT_EQ(FindRowEditor("sNone"), nullptr);

  const std::vector<std::string> names = WorkbenchMessageNames();
  const std::set<std::string> unique(names.begin(), names.end());
  for (const char* name : {"SttLeachNull", "ToTen", "NineNull", "Ten", "TenNull", "SetState",
                           "Cancel", "GroupCancel", "FirCancel"}) {
    EXPECT_EQ(unique.count(name), 1u) << name;
  }
  EXPECT_EQ(unique.count("FirNull"), 1u);
  // A name registered twice would make the vector longer than its set.
  EXPECT_EQ(unique.size(), names.size()) << "each name registered once";
}

// The module calls fail quietly: they return false and no prompt is recorded. Only CallPrize with
// an empty bet list tells the user why it refused.
TEST(ModuleCalls, MissingModulesAreSilentAndAnEmptyListIsRefused) {
  ScriptedPrompter prompter;
  HostApplication host;
  EXPECT_FALSE(CallRowModule(*FindRowModule(18), &host, "2024001"));
  EXPECT_FALSE(CallCheckOut(&host, "2024001"));
  // An entry that wants more than the application (the bet list) is refused before any loading.
  EXPECT_FALSE(CallModule(manifest::kPrizeLookup, &host));
  EXPECT_NE(ModuleCallFailure().find("GetPrizeFormClass 不能从这里调用"), std::string::npos)
      << ModuleCallFailure();
  // A non-empty list gets past the empty-list check, then fails silently at the module call.
  EXPECT_FALSE(CallPrize(&host, BetList({"123"}), prompter));
  EXPECT_TRUE(prompter.prompts().empty());

  EXPECT_FALSE(CallPrize(&host, BetList(), prompter));
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0],
            (Prompt{"没有投注结果", kSystemTitle, PromptIcon::kError, PromptButtons::kOk}));
}

// Only the date part counts: anything after a space or 'T' is ignored, '-' and '/' both separate,
// and month and day are zero-padded, so 3/5 gives 03月05日. An impossible date (month 13, 29
// February in 2023) or one missing its year gives an empty string.
TEST(DrawDate, FormatsTheStoredDatePart) {
  const std::pair<const char*, const char*> cases[] = {
      {"2024-03-05", "2024年03月05日"},
      {"2024/3/5 20:30:00", "2024年03月05日"},
      {"2007-12-31T00:00:00", "2007年12月31日"},
      {"", ""},
      {"2024-13-01", ""},
      {"2023-02-29", ""},
      {"03-05", ""},
  };
  for (const auto& [stored, shown] : cases) EXPECT_EQ(FormatDrawDate(stored), shown) << stored;
}

// The next draw is one calendar day on. Leap years decide February: 2024-02-28 goes to the 29th,
// 2023-02-28 to 1 March, and 31 December rolls into the next year.
TEST(DrawDate, TheNextDrawIsTheFollowingCalendarDay) {
  const std::pair<const char*, const char*> cases[] = {
      {"2024-03-05 20:30:00", "2024年03月06日"},
      {"2024-02-28", "2024年02月29日"},
      {"2023-02-28", "2023年03月01日"},
      {"2024-12-31", "2025年01月01日"},
      {"", ""},
  };
  for (const auto& [stored, next] : cases) EXPECT_EQ(NextDrawDate(stored), next) << stored;
}

// The shown and loaded lists are newest first. The status names the first loaded issue as the
// latest, and it reports an unreadable database (nullopt) apart from an empty one.
TEST(IssueListRefresh, SaysWhatTheCommandBroughtEvenWhenNothing) {
  using Issues = std::vector<std::string>;
  const Issues shown = {"2024101", "2024100"};
  const struct {
    std::optional<Issues> loaded;
    const char* status;
  } cases[] = {
      {shown, "期号列表已是最新（最新期号 2024101）；新的期号随“数据更新”而来"},
      {Issues{"2024102", "2024101", "2024100"}, "期号列表已更新（最新期号 2024102）"},
      {std::nullopt, "无法读取开奖数据库，期号列表没有变化"},
      {Issues{}, "开奖数据库中还没有期号，请先“数据更新”或导入开奖数据"},
  };
  for (const auto& c : cases) EXPECT_EQ(IssueListRefreshStatus(shown, c.loaded), c.status);
}

// The main site's trailing '/' and the page's leading '/' join into one slash. Each call for an
// unconfigured site returns "" and prompts again, naming the configuration key (ForumSite,
// StatSite).
TEST(WebLinksTest, AnUnconfiguredSiteIsReportedEveryTime) {
  SoftInfo info;
  info.main_site = "http://example.org/";
  WebLinks links(info);
  ScriptedPrompter prompter;
  EXPECT_EQ(links.PageUrl(VendorSite::kMain, "/LotteryPlan", prompter),
            "http://example.org/LotteryPlan");
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_EQ(links.PageUrl(VendorSite::kForum, "/", prompter), "");
  EXPECT_EQ(links.PageUrl(VendorSite::kForum, "/Showforum-16.aspx", prompter), "");
  EXPECT_EQ(links.PageUrl(VendorSite::kStat, "/tongji.html", prompter), "");
  ASSERT_EQ(prompter.prompts().size(), 3u);
  EXPECT_NE(prompter.prompts()[0].text.find("ForumSite"), std::string::npos);
  EXPECT_NE(prompter.prompts()[1].text.find("ForumSite"), std::string::npos);
  EXPECT_NE(prompter.prompts()[2].text.find("StatSite"), std::string::npos);
}

}  // namespace
}  // namespace kelto
