/*
 * Tests the scheme file functions: OpenScheme, AppendScheme, SaveScheme, CheckSchemeToSave and
 * SchemeFileName. Opening sorts the bets, drops repeats and numbers rows with a leading blank.
 * Appending keeps file order and repeats, and numbers the added rows bare. Both skip and count
 * lines that are not three-digit bets. Every notice, question and error goes through the
 * ScriptedPrompter, and the save tests use its scripted answers.
 */
#include "workbench/schemes/scheme_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/game.h"
#include "common/text.h"
#include "common/text_file.h"
#include "workbench/schemes/scheme_file.h"

namespace kelto::schemes {
namespace {

using Bets = std::vector<std::string>;

// What opening a file gives: its bets sorted, numbered as after generation.
BetList Opened(Bets bets) { return BetList(std::move(bets), RowNumbering::kSpaced); }
// What appending to an empty list gives: every row numbered without the leading blank.
BetList Appended(Bets bets) { return BetList(std::move(bets), RowNumbering::kBare); }

// Row labels are 1-based, so rows 1..count are read.
std::vector<std::string> RowLabels(const BetList& bets) {
  std::vector<std::string> labels;
  for (std::size_t row = 1; row <= bets.count(); ++row) labels.push_back(bets.RowLabel(row));
  return labels;
}

class SchemeCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed in the name keeps runs with different seeds from sharing or deleting each
    // other's folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("kelto_schemes_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  // A failed read leaves bytes empty, so a missing file compares as "".
  static std::string Bytes(const std::filesystem::path& p) {
    std::string bytes;
    text::ReadFileBytes(p, bytes);
    return bytes;
  }

  std::filesystem::path dir_;
  ScriptedPrompter prompter_;
};

TEST_F(SchemeCommandsTest, OpenSortsAndDropsRepeatsWhileAppendKeepsFileOrder) {
  const auto file = Write("s.txt", "321\r\n123\r\n321\r\n");
  EXPECT_EQ(OpenScheme(file, prompter_), Opened({"123", "321"}));
  const BetList five(Bets{"500", "400", "300", "200", "100"});
  const std::optional<BetList> eight = AppendScheme(file, five, prompter_);
  ASSERT_TRUE(eight);
  EXPECT_EQ(eight->bets(), (Bets{"500", "400", "300", "200", "100", "321", "123", "321"}));
  EXPECT_TRUE(prompter_.prompts().empty());
}

// Rows already in the list keep their spaced labels, and only the appended ones are bare. A second
// append continues at 6 and 7 without relabelling.
TEST_F(SchemeCommandsTest, AppendedRowsAreNumberedBareWhileTheRowsBeforeKeepTheirNumbers) {
  const auto file = Write("s.txt", "321\r\n123\r\n");
  const BetList three(Bets{"500", "400", "300"});  // numbered " 1", " 2", " 3"
  const std::optional<BetList> once = AppendScheme(file, three, prompter_);
  ASSERT_TRUE(once);
  EXPECT_EQ(RowLabels(*once), (Bets{" 1", " 2", " 3", "4", "5"}));
  const std::optional<BetList> twice = AppendScheme(file, *once, prompter_);
  ASSERT_TRUE(twice);
  EXPECT_EQ(RowLabels(*twice), (Bets{" 1", " 2", " 3", "4", "5", "6", "7"}));

  // A list already numbered bare (after a merge) stays bare throughout.
  const std::optional<BetList> merged =
      AppendScheme(file, BetList(Bets{"500"}, RowNumbering::kBare), prompter_);
  ASSERT_TRUE(merged);
  EXPECT_EQ(RowLabels(*merged), (Bets{"1", "2", "3"}));
}

TEST_F(SchemeCommandsTest, LinesThatAreNotBetsAreSkippedAndCounted) {
  // LF-only endings, blanks around a bet, a blank line (passed over), a Chinese line in GBK, a
  // short number and a four-digit one.
  const auto file =
      Write("s.kpx", "456\n 123 \n\n" + text::Utf8ToGbk("投注结果") + "\n12\n1234\n123");
  EXPECT_EQ(OpenScheme(file, prompter_), Opened({"123", "456"}));
  ASSERT_EQ(prompter_.prompts().size(), 1u);
  EXPECT_EQ(prompter_.prompts()[0].text, "文件中有3行不是三位数字的投注号码，已跳过。");

  prompter_.Clear();
  // Appending to an empty list keeps both copies of 123 and numbers every row bare.
  EXPECT_EQ(AppendScheme(file, {}, prompter_), Appended({"456", "123", "123"}));
  EXPECT_EQ(prompter_.texts(), (std::vector<std::string>{SkippedLinesNotice(3)}));
}

// A file with no lines or only blank lines opens as an empty list (a value, not nullopt).
// Appending it returns the list unchanged, and neither prompts.
TEST_F(SchemeCommandsTest, AnEmptyFileOpensAsAnEmptyListAndAppendsNothing) {
  const BetList two(Bets{"123", "456"});
  for (const char* bytes : {"", "\r\n\r\n"}) {
    const auto file = Write("empty.txt", bytes);
    EXPECT_EQ(OpenScheme(file, prompter_), Opened({})) << bytes;
    EXPECT_EQ(AppendScheme(file, two, prompter_), two) << bytes;
  }
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{});
}

// A missing file and a file whose lines are all non-bets both return no value and leave the
// caller's list as it was. Each is reported once, in call order, under the application title.
TEST_F(SchemeCommandsTest, MissingOrBetlessFilesLeaveTheListAlone) {
  EXPECT_FALSE(OpenScheme(dir_ / "none.txt", prompter_));
  EXPECT_FALSE(AppendScheme(dir_ / "none.txt", BetList(Bets{"123"}), prompter_));
  const auto junk = Write("junk.txt", "abc\r\n\r\n");
  EXPECT_FALSE(OpenScheme(junk, prompter_));
  EXPECT_EQ(prompter_.texts(),
            (std::vector<std::string>{kMissingFile, kMissingFile, kNoBetsInFile}));
  EXPECT_EQ(prompter_.prompts()[0].title, kApplicationTitle);
}

// Every line, the last included, ends in CRLF. Repeats and order are kept, and the leading zeros
// of 007 survive. The save is confirmed with a notice naming the path.
TEST_F(SchemeCommandsTest, SaveWritesCrLfLinesInListOrderAndOpensBackSorted) {
  const Bets bets = {"321", "123", "321", "007"};
  const auto file = dir_ / "排列三第2024001期_直选投注方案.txt";
  ASSERT_TRUE(SaveScheme(file, BetList(bets), prompter_));
  EXPECT_EQ(Bytes(file), "321\r\n123\r\n321\r\n007\r\n");
  EXPECT_EQ(prompter_.texts(), (std::vector<std::string>{"方案保存在“" + file.string() + "”"}));
  EXPECT_EQ(OpenScheme(file, prompter_), Opened({"007", "123", "321"}));
  EXPECT_EQ(AppendScheme(file, {}, prompter_), Appended(bets));
}

// An existing file triggers a yes/no question. No returns false and leaves the bytes alone; Yes
// overwrites them.
TEST_F(SchemeCommandsTest, OverwriteIsAskedAndNoLeavesTheFileAsItWas) {
  const auto file = Write("s.txt", "999\r\n");
  prompter_.Script(PromptAnswer::kNo);
  EXPECT_FALSE(SaveScheme(file, BetList(Bets{"123"}), prompter_));
  EXPECT_EQ(Bytes(file), "999\r\n");
  ASSERT_EQ(prompter_.prompts().size(), 1u);
  EXPECT_EQ(prompter_.prompts()[0], (Prompt{"文件已存在，要覆盖吗？", "文件覆盖确认",
                                            PromptIcon::kQuestion, PromptButtons::kYesNo}));

  prompter_.Script(PromptAnswer::kYes);
  EXPECT_TRUE(SaveScheme(file, BetList(Bets{"123"}), prompter_));
  EXPECT_EQ(Bytes(file), "123\r\n");
  // Zero unanswered shows that both scripted answers were consumed, one per save.
  EXPECT_EQ(prompter_.unanswered(), 0);
}

// A non-empty list passes CheckSchemeToSave without a prompt; the count of two prompts shows this.
// A save into a folder that does not exist reports an error.
TEST_F(SchemeCommandsTest, SaveRefusesAnEmptyListAndReportsAWriteError) {
  EXPECT_FALSE(CheckSchemeToSave({}, prompter_));
  EXPECT_TRUE(CheckSchemeToSave(BetList(Bets{"123"}), prompter_));
  EXPECT_FALSE(SaveScheme(dir_ / "no_such_folder" / "s.txt", BetList(Bets{"123"}), prompter_));
  ASSERT_EQ(prompter_.prompts().size(), 2u);
  EXPECT_EQ(prompter_.prompts()[0].text, kNothingToSave);
  EXPECT_EQ(prompter_.prompts()[1].icon, PromptIcon::kError);
  EXPECT_FALSE(prompter_.prompts()[1].text.empty());
}

// The method is trimmed of its surrounding blanks. The game prefix follows the current game, which
// ScopedCurrentGame switches for the rest of the test.
TEST(SchemeFileNameTest, ProposesIssueAndTrimmedBetMethod) {
  EXPECT_EQ(SchemeFileName("2024101", " 组6单投 "), "排列三第2024101期_组6单投方案.txt");
  const ScopedCurrentGame game(GameId::kFc3d);
  EXPECT_EQ(SchemeFileName("2024101", "直选投注"), "福彩3D第2024101期_直选投注方案.txt");
}

}  // namespace
}  // namespace kelto::schemes
