/*
 * Tests cover the settings file. BuildSettingsLines writes a NumberSelection and FilterPanel as
 * sectioned key=value lines, and ApplySettingsLines reads such lines back onto them in order.
 * SettingsSession saves and loads these files in GBK with CR LF and keeps a temporary copy of the
 * current setup. It also opens user files after a reset, asks before overwriting them, and commits
 * after a successful generation. Each test gets its own temporary directory, named by the random
 * seed and the test name and removed afterwards, with an issue list of two entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/text.h"
#include "common/text_file.h"
#include "workbench/settings/settings_format.h"
#include "workbench/settings/settings_session.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and the test name keep tests from sharing files. The directory is wiped before use,
    // so leftovers from an earlier run cannot affect the test.
    dir = fs::temp_directory_path() /
          ("kelto_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    selection.SetIssueList({"2024101", "2024100"});
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Bytes(const fs::path& p) {
    std::string b;
    EXPECT_TRUE(text::ReadFileBytes(p, b));
    return b;
  }
  // Writes in the settings encoding; the overwrite test expects "old\r\n", so every line ends in
  // CR LF.
  void WriteGbk(const fs::path& p, const Lines& lines) {
    ASSERT_TRUE(text::WriteTextFile(p, lines));
  }

  // A setup that uses every kind of line.
  void BuildRichSetup() {
    selection.SelectIssue("2024100");
    selection.SetSelection(Position::kHundreds, "0123");
    selection.SetSelection(Position::kTens, "456");
    selection.SetSelection(Position::kUnits, "789");
    selection.ChooseGroupType(2);
    panel.SetTotalTolerance(true);
    panel.SetTotalRange(1, 3);
    panel.SetRowOn(2, true);
    panel.SetRange(2, 15, 27);
    panel.SetRowOn(5, true);
    panel.SetRange(5, 2, 3);
    panel.SetRowOn(28, true);
    panel.SetConditions(28, "E|0-1\r\nA\r\nB");
    panel.SetRowOn(12, true);
    panel.SetKillDigit(12, 3, true);
    panel.SetKillDigit(12, 0, true);
    panel.SetRowOn(14, true);
    panel.SetKillDigit(14, 9, true);
    panel.SetRowOn(15, true);  // on without digits: not written
    panel.SetRowTolerance(2, true);
    panel.SetRowTolerance(28, true);
  }

  fs::path dir;
  NumberSelection selection;
  FilterPanel panel;
  ScriptedPrompter prompter;
};

TEST_F(SettingsTest, WriterLayoutAndOrder) {
  BuildRichSetup();
  // Expected order: issue, count and amount (0, since the list is empty), selections, type, and
  // tolerance, with Min/Max only while total tolerance is on. Next come the filter families: range
  // rows as key:from-to, the condition text with its breaks turned into ";", and kill rows with
  // digits only. Row 15, on without digits, is left out. Last come the marked rows' keys, each
  // followed by "|".
  EXPECT_EQ(BuildSettingsLines(selection, panel), (Lines{"[投注信息]",
                                                         "投注期号=2024100",
                                                         "投注数量=0",
                                                         "投注金额=0",
                                                         "[投注号码]",
                                                         "第一位(百)=0123",
                                                         "第二位(十)=456",
                                                         "第三位(个)=789",
                                                         "[投注类型]",
                                                         "类型=2",
                                                         "组选类型=2",
                                                         "[容错]",
                                                         "总容错=Y",
                                                         "Min=1",
                                                         "Max=3",
                                                         "[过滤]",
                                                         "常规过滤=和数值:15-27;AC值:2-3;",
                                                         "关联过滤=E|0-1;A;B",
                                                         "杀号过滤=杀百位:03;杀个位:9;",
                                                         "[容错设置]",
                                                         "设置容错=和数值|关联过滤|"}));
}

TEST_F(SettingsTest, EmptySetupWritesNoFilterLinesAndNoTotalRange) {
  // With nothing on, the 容错 section holds only 总容错=N and the 过滤 section is empty, but every
  // section heading is still written.
  EXPECT_EQ(BuildSettingsLines(selection, panel),
            (Lines{"[投注信息]", "投注期号=2024101", "投注数量=0", "投注金额=0", "[投注号码]",
                   "第一位(百)=", "第二位(十)=", "第三位(个)=", "[投注类型]", "类型=1",
                   "组选类型=0", "[容错]", "总容错=N", "[过滤]", "[容错设置]", "设置容错="}));
}

TEST_F(SettingsTest, SaveLoadSaveGivesTheSameBytesInGbkWithCrLf) {
  BuildRichSetup();
  SettingsSession session(selection, panel, dir / kTempSettingsName);
  ASSERT_TRUE(session.Save(dir / "a.ksx"));
  const std::string first = Bytes(dir / "a.ksx");
  // The UTF-8 form of the heading must not occur, while its GBK form framed by CR LF must, and the
  // file must end in CR LF.
  EXPECT_EQ(first.find("[投注号码]"), std::string::npos) << "GBK, not UTF-8";
  EXPECT_NE(first.find(text::Utf8ToGbk("\r\n[投注号码]\r\n")), std::string::npos);
  EXPECT_EQ(first.substr(first.size() - 2), "\r\n");

  NumberSelection s2;
  s2.SetIssueList({"2024101", "2024100"});
  FilterPanel p2;
  SettingsSession other(s2, p2, dir / "other_temp.ksx");
  // Loading into a fresh pair and saving again must give identical bytes, and the condition text
  // comes back with CR LF between its lines.
  ASSERT_TRUE(other.Load(dir / "a.ksx"));
  EXPECT_EQ(p2.row(2).from, 15);
  EXPECT_EQ(p2.row(2).to, 27);
  EXPECT_EQ(p2.row(5).from, 2);
  EXPECT_EQ(p2.row(5).to, 3);
  EXPECT_EQ(p2.row(28).conditions, "E|0-1\r\nA\r\nB");
  EXPECT_EQ(s2.bet_type(), "组6单投");
  ASSERT_TRUE(other.Save(dir / "b.ksx"));
  EXPECT_EQ(Bytes(dir / "b.ksx"), first);
  // The load committed the same setup to its temporary file.
  EXPECT_EQ(Bytes(dir / "other_temp.ksx"), first);
}

TEST_F(SettingsTest, HandWrittenFileLoadsToTheExpectedState) {
  selection.SetBets({"111", "222"});
  panel.SetRowOn(0, true);  // not mentioned: keeps its state
  WriteGbk(dir / "hand.ksx", {"[投注信息]",
                              "投注期号=2024100",
                              "投注数量=0",
                              "投注金额=0",
                              "[投注号码]",
                              "第一位(百)=0123",
                              "第二位(十)=456",
                              "第三位(个)=789",
                              "[投注类型]",
                              "类型=2",
                              "组选类型=0",
                              "[容错]",
                              "总容错=Y",
                              "Min=0",
                              "Max=2",
                              "[过滤]",
                              "常规过滤=和数值:10-20;奇数个数:0-2;",
                              "和值过滤=K|和值:10,11;",
                              "历史开奖=",
                              "杀号过滤=杀百位:0123;杀个位:9;",
                              "no equals sign",
                              "未知=1",
                              "[容错设置]",
                              "设置容错=和数值|关联过滤|不是行|"});
  SettingsSession session(selection, panel, dir / kTempSettingsName);
  // Unknown keys, a line without "=" and an unknown row name among the marks are skipped, and the
  // load still succeeds.
  ASSERT_TRUE(session.Load(dir / "hand.ksx"));

  EXPECT_EQ(selection.issue(), "2024100");
  EXPECT_EQ(selection.selection(Position::kTens), "456");
  EXPECT_FALSE(selection.direct_radio());
  EXPECT_EQ(selection.bet_type(), "组合投注");
  EXPECT_EQ(selection.bets(), (Lines{"111", "222"}));  // the list is not part of the file
  EXPECT_TRUE(panel.total().on);
  EXPECT_EQ(panel.total().to, 2);
  EXPECT_TRUE(panel.row(0).on);
  EXPECT_EQ(panel.row(0).to, 2);
  EXPECT_EQ(panel.row(2).from, 10);
  EXPECT_EQ(panel.row(2).to, 20);
  EXPECT_TRUE(panel.row(2).tolerance_enabled);
  EXPECT_TRUE(panel.row(2).tolerance);
  EXPECT_EQ(panel.row(8).conditions, "K|和值:10,11");  // one trailing ";" dropped
  EXPECT_TRUE(panel.row(8).value_enabled);
  // 历史开奖 with an empty value still turns row 9 on, with empty conditions.
  EXPECT_TRUE(panel.row(9).on);
  EXPECT_EQ(panel.row(9).conditions, "");
  // Kill digits print with digit 9 first and digit 0 last, so 0123 reads "0000001111" and 9 reads
  // "1000000000".
  EXPECT_EQ(panel.row(12).digits.to_string(), "0000001111");
  EXPECT_EQ(panel.row(14).digits.to_string(), "1000000000");
  EXPECT_FALSE(panel.row(13).on);
  // A mark on a row that is not on still loads.
  EXPECT_TRUE(panel.row(28).tolerance);
  EXPECT_FALSE(panel.row(28).on);
  EXPECT_TRUE(fs::exists(dir / kTempSettingsName));
}

TEST_F(SettingsTest, TotalToleranceMustComeBeforeTheRows) {
  // Written order: the row line finds total tolerance on and enables its tolerance box.
  ApplySettingsLines({"[x]", "总容错=Y", "常规过滤=和数值:1-2;"}, selection, panel);
  EXPECT_TRUE(panel.row(2).tolerance_enabled);
  EXPECT_TRUE(panel.group(RowGroup::kA).tolerance_enabled);
  // Reversed order: the row comes first and its box stays disabled.
  FilterPanel reversed;
  ApplySettingsLines({"[x]", "常规过滤=和数值:1-2;", "总容错=Y"}, selection, reversed);
  EXPECT_TRUE(reversed.row(2).on);
  EXPECT_FALSE(reversed.row(2).tolerance_enabled);
  // The group box, unlike the row's, is enabled even though its row line came first.
  EXPECT_TRUE(reversed.group(RowGroup::kA).tolerance_enabled);
}

TEST_F(SettingsTest, LoaderEdgeCases) {
  // The first line is never read, even when it is a key line.
  ApplySettingsLines({"第一位(百)=9", "第二位(十)=8"}, selection, panel);
  EXPECT_EQ(selection.selection(Position::kHundreds), "");
  EXPECT_EQ(selection.selection(Position::kTens), "8");
  // Bad numbers and values are ignored; the issue must be in the list.
  ApplySettingsLines({"", "组选类型=x", "Min=abc", "Max=31", "类型=3", "投注期号=1999001",
                      "常规过滤=和数值:5-x;跨度值:2-40;"},
                     selection, panel);
  EXPECT_EQ(selection.group_type_index(), 0);
  EXPECT_EQ(panel.total().from, 0);
  EXPECT_EQ(panel.total().to, 2);
  EXPECT_TRUE(selection.direct_radio());
  EXPECT_EQ(selection.issue(), "2024101");
  // Each bound is checked on its own: 和数值:5-x keeps 5 with the default 27, and 跨度值:2-40 keeps 2
  // with the default 9 because 40 is refused.
  EXPECT_EQ(panel.row(2).from, 5);
  EXPECT_EQ(panel.row(2).to, 27);
  EXPECT_EQ(panel.row(3).from, 2);
  EXPECT_EQ(panel.row(3).to, 9);
  // 类型=2 then 组选类型=2: a group-six bet.
  ApplySettingsLines({"", "类型=2", "组选类型=2"}, selection, panel);
  EXPECT_EQ(selection.bet_type(), "组6单投");
  // "总容错" other than Y switches off without touching the marks.
  panel.row(4).tolerance = true;
  // A lowercase y counts as off.
  ApplySettingsLines({"", "总容错=y"}, selection, panel);
  EXPECT_FALSE(panel.total().on);
  EXPECT_TRUE(panel.row(4).tolerance);
}

TEST_F(SettingsTest, ALoneLineBreakInAConditionTextDoesNotSplitTheFileLine) {
  panel.SetRowOn(19, true);
  // The text mixes a bare LF and a bare CR.
  panel.SetConditions(19, "E|0-1\nK|奇偶:奇奇奇\rK|奇偶:偶偶偶");
  const Lines lines = BuildSettingsLines(selection, panel);
  // Encoding and splitting again must give back the same lines, so no bare break leaks out to
  // split a file line. Loading then writes every break as CR LF.
  EXPECT_EQ(text::SplitLines(text::GbkToUtf8(text::EncodeTextLines(lines))), lines);
  FilterPanel loaded;
  ApplySettingsLines(lines, selection, loaded);
  EXPECT_EQ(loaded.row(19).conditions, "E|0-1\r\nK|奇偶:奇奇奇\r\nK|奇偶:偶偶偶");
}

TEST_F(SettingsTest, EveryToleranceMarkSurvivesARoundTrip) {
  panel.SetTotalTolerance(true);
  // Every row except the last is marked, and the marks line then exceeds 255 GBK bytes. All marks
  // must still load, while kSuperRow stays unmarked.
  for (int i = 0; i < kRowCount - 1; ++i) {
    panel.SetRowOn(i, true);
    panel.SetRowTolerance(i, true);
  }
  const Lines lines = BuildSettingsLines(selection, panel);
  EXPECT_GT(text::Utf8ToGbk(lines.back()).size(), 255u);
  FilterPanel loaded;
  ApplySettingsLines(lines, selection, loaded);
  for (int i = 0; i < kRowCount - 1; ++i) EXPECT_TRUE(loaded.row(i).tolerance) << i;
  EXPECT_FALSE(loaded.row(kSuperRow).tolerance);
}

TEST_F(SettingsTest, ResetClearsThePanelAndTheGroupTypeButKeepsBetTypeListAndSelectAll) {
  BuildRichSetup();
  panel.SetGroupSelectAll(RowGroup::kD, true);
  selection.SetBets({"123"});
  SettingsSession session(selection, panel, dir / kTempSettingsName);
  // Opening a settings file resets first; this one sets nothing itself.
  const fs::path bare = dir / "bare.ksx";
  WriteGbk(bare, {"[投注信息]"});
  // The reset puts the issue back on the list's first entry and clears the selections and panel
  // rows. The bet type, the bet list and group D's select_all stay as they were.
  ASSERT_EQ(session.OpenUserFile(bare, prompter), SettingsSession::Opened::kLoaded);
  EXPECT_EQ(selection.issue(), "2024101");
  EXPECT_EQ(selection.selection(Position::kHundreds), "");
  EXPECT_EQ(selection.bet_type(), "组6单投");
  EXPECT_EQ(selection.group_type_index(), 0);  // the list is back on "组合投注"
  EXPECT_EQ(selection.bets(), Lines{"123"});
  EXPECT_TRUE(panel.group(RowGroup::kD).select_all);
  EXPECT_FALSE(panel.row(18).on);
  EXPECT_FALSE(panel.row(2).tolerance);
  EXPECT_EQ(panel.row(2).to, 27);
  EXPECT_TRUE(panel.row(12).digits.none());
  EXPECT_FALSE(panel.total().on);

  // A file without "组选类型" then loads as "组合投注", and that is what a later save writes.
  const fs::path file = dir / "no_group_type.ksx";
  WriteGbk(file, {"[投注信息]", "[投注类型]", "类型=2"});
  ASSERT_EQ(session.OpenUserFile(file, prompter), SettingsSession::Opened::kLoaded);
  EXPECT_EQ(selection.bet_type(), "组合投注");
  const Lines saved = BuildSettingsLines(selection, panel);
  EXPECT_NE(std::find(saved.begin(), saved.end(), "组选类型=0"), saved.end());
}

TEST_F(SettingsTest, UserFilesAskBeforeOverwritingAndReportMissingFiles) {
  BuildRichSetup();
  SettingsSession session(selection, panel, dir / kTempSettingsName);
  const fs::path user = dir / "mine.ksx";
  WriteGbk(user, {"old"});
  // Answering No leaves the file as it was and returns false. Answering Yes writes the same bytes
  // as the temporary file.
  prompter.Script(PromptAnswer::kNo);
  EXPECT_FALSE(session.SaveUserFile(user, prompter));
  EXPECT_EQ(Bytes(user), "old\r\n");
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0], (Prompt{"文件已存在，要覆盖吗？", "文件覆盖确认",
                                           PromptIcon::kQuestion, PromptButtons::kYesNo}));
  prompter.Script(PromptAnswer::kYes);
  EXPECT_TRUE(session.SaveUserFile(user, prompter));
  EXPECT_EQ(Bytes(user), Bytes(dir / kTempSettingsName));

  // A file that is not there is told, and the setup stays as it was.
  prompter.Clear();
  const Lines before = BuildSettingsLines(selection, panel);
  // A missing file gives kMissing and one message, and no line of the setup changes.
  EXPECT_EQ(session.OpenUserFile(dir / "absent.ksx", prompter), SettingsSession::Opened::kMissing);
  EXPECT_EQ(prompter.texts(), Lines{"文件不存在"});
  EXPECT_EQ(BuildSettingsLines(selection, panel), before);
}

TEST_F(SettingsTest, ActivationLoadsTheTemporaryFileOnlyWhenPresent) {
  SettingsSession session(selection, panel, dir / kTempSettingsName);
  // Without a temporary file, Activate creates none. Once one exists, Activate loads it; its 合值过滤
  // line lands on row 18.
  session.Activate();
  EXPECT_FALSE(fs::exists(dir / kTempSettingsName));
  WriteGbk(dir / kTempSettingsName, {"[投注信息]", "[过滤]", "合值过滤=K|和尾值:3"});
  session.Activate();
  EXPECT_TRUE(panel.row(18).on);
  EXPECT_EQ(panel.row(18).conditions, "K|和尾值:3");
}

TEST_F(SettingsTest, GenerationCommitsTheTemporaryFile) {
  SettingsSession session(selection, panel, dir / kTempSettingsName);
  selection.SetSelection(Position::kHundreds, "1");
  // Generation fails while tens and units are empty, so no temporary file is written. Once all
  // three positions are set, the committed file holds the setup, units included.
  EXPECT_FALSE(session.GenerateAndCommit(prompter));
  EXPECT_FALSE(fs::exists(dir / kTempSettingsName));
  selection.SetSelection(Position::kTens, "2");
  selection.SetSelection(Position::kUnits, "3");
  EXPECT_TRUE(session.GenerateAndCommit(prompter));
  std::vector<std::string> lines;
  ASSERT_TRUE(text::ReadTextFile(dir / kTempSettingsName, lines));
  EXPECT_EQ(FindSettingsValue(lines, "第三位(个)"), "3");
}

TEST(SettingsNameTest, DefaultFileNameTrimsTheIssue) {
  // Spaces around the issue are trimmed before the suffix is appended.
  EXPECT_EQ(DefaultSettingsFileName(" 2024100 "), "2024100投注设置.ksx");
}

}  // namespace
}  // namespace kelto
