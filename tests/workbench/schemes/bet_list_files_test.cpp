/*
 * Tests BetListFiles, which wires the Open, Append, Save and print commands to a NumberSelection,
 * a ScriptedPrompter and ScriptedFileDialogs. Each test works in its own temporary program folder
 * containing a Schemas subfolder, where the file dialogs start. A dialog answers with the path
 * scripted beforehand, or is cancelled when none was scripted. The checks read the resulting bets,
 * row labels, buttons, dialog requests, prompts and written files.
 */
#include "workbench/schemes/bet_list_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/file_dialogs.h"
#include "common/program_folder.h"
#include "common/text_file.h"
#include "workbench/schemes/scheme_commands.h"

namespace kelto::schemes {
namespace {

using Bets = std::vector<std::string>;

// files_ is declared after the selection, prompter and dialogs it binds to. Members are built in
// declaration order, so they exist before files_ is constructed.
class BetListFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kelto_betfiles_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "Schemas");
    // Points the program folder at the temporary folder so the dialogs' start directory is
    // dir_/Schemas.
    SetProgramFolderForTesting(dir_);
    // The one issue supplies the issue number in the proposed file names.
    selection_.SetIssueList({"2024101"});
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const auto p = dir_ / name;
    // Binary mode writes "\r\n" exactly as given.
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }

  std::filesystem::path dir_;
  NumberSelection selection_;
  ScriptedPrompter prompter_;
  ScriptedFileDialogs paths_;
  BetListFiles files_{selection_, prompter_, paths_};
};

TEST_F(BetListFilesTest, OpenReplacesTheListAndMakesItReadyToFilter) {
  selection_.SetBets({"999"});
  files_.Open();  // cancelled: nothing changes
  EXPECT_EQ(selection_.bets(), (Bets{"999"}));
  ASSERT_EQ(paths_.requests().size(), 1u);
  EXPECT_EQ(paths_.requests()[0].start_dir, (dir_ / "Schemas").string());
  EXPECT_EQ(paths_.requests()[0].filters, kSchemeFilters);

  paths_.Script(Write("a.txt", "321\r\n123\r\n321\r\n"));
  files_.Open();
  // Open sorts the bets and drops repeats. It numbers rows with a leading blank and enables the
  // filter button.
  EXPECT_EQ(selection_.bets(), (Bets{"123", "321"}));
  EXPECT_EQ(selection_.bet_list().RowLabel(1), " 1");
  EXPECT_TRUE(selection_.buttons().filter);
}

// Append keeps file order and repeats. The appended rows are labelled without the blank, and the
// filter button stays off.
TEST_F(BetListFilesTest, AppendKeepsTheListAndTheFilterButtonAndNumbersBare) {
  selection_.SetBets({"500", "400", "300", "200", "100"});
  paths_.Script(Write("a.txt", "321\r\n123\r\n321\r\n"));
  files_.Append();
  EXPECT_EQ(selection_.bets(), (Bets{"500", "400", "300", "200", "100", "321", "123", "321"}));
  EXPECT_EQ(selection_.bet_list().RowLabel(8), "8");
  EXPECT_FALSE(selection_.buttons().filter);

  // A path to a file that does not exist is refused with kMissingFile, and the eight bets are
  // kept.
  paths_.Script((dir_ / "gone.txt").string());
  files_.Append();
  EXPECT_EQ(selection_.bets().size(), 8u);
  EXPECT_EQ(prompter_.texts(), (std::vector<std::string>{kMissingFile}));
}

// Save refuses an empty list before asking for a path. It proposes a name built from game, issue
// and bet method, and writes one CRLF line per bet in list order.
TEST_F(BetListFilesTest, SaveProposesTheIssueAndBetMethodAndRoundTrips) {
  files_.Save();
  EXPECT_TRUE(paths_.requests().empty());  // refused before any dialog
  EXPECT_EQ(prompter_.texts(), (std::vector<std::string>{kNothingToSave}));

  selection_.SetBets({"321", "123", "321"});
  const std::string target = (dir_ / "Schemas" / "mine.kpx").string();
  paths_.Script(target);
  files_.Save();
  ASSERT_EQ(paths_.requests().size(), 1u);
  EXPECT_EQ(paths_.requests()[0].default_name, "排列三第2024101期_直选投注方案.txt");
  std::string bytes;
  ASSERT_TRUE(text::ReadFileBytes(target, bytes));
  EXPECT_EQ(bytes, "321\r\n123\r\n321\r\n");

  selection_.Clear();
  paths_.Script(target);
  files_.Open();
  EXPECT_EQ(selection_.bets(), (Bets{"123", "321"}));
}

// PreparePrint returns true only when a printer was found and the list is not empty. Without one,
// an OK answer saves a text report through the file dialog instead and still returns false.
TEST_F(BetListFilesTest, WithoutAPrinterTheTextReportIsOffered) {
  EXPECT_FALSE(files_.PreparePrint(PrinterEnquiry::kFound));  // empty list
  EXPECT_EQ(prompter_.texts(), (std::vector<std::string>{kNothingToPrint}));

  selection_.ChooseGroupType(2);
  selection_.SetBets({"123", "456"});
  EXPECT_TRUE(files_.PreparePrint(PrinterEnquiry::kFound));

  const std::string report = (dir_ / "report.txt").string();
  prompter_.Script(PromptAnswer::kOk);
  paths_.Script(report);
  EXPECT_FALSE(files_.PreparePrint(PrinterEnquiry::kNone));
  ASSERT_EQ(paths_.requests().size(), 1u);
  // ChooseGroupType(2) sets the bet method that appears in both the name and the report's type
  // line.
  EXPECT_EQ(paths_.requests()[0].default_name, "第2024101期组6单投方案投注清单.txt");
  std::vector<std::string> lines;
  ASSERT_TRUE(text::ReadTextFile(report, lines));
  EXPECT_EQ(lines[2], "投注类型：组6单投");
  // Each bet in the report is followed by two spaces, including the last.
  EXPECT_EQ(lines.back(), "123  456  ");

  prompter_.Script(PromptAnswer::kCancel);
  EXPECT_FALSE(files_.PreparePrint(PrinterEnquiry::kFailed));
  // Cancel at the offer ends the command before any dialog.
  EXPECT_EQ(paths_.requests().size(), 1u);  // no dialog after Cancel
}

}  // namespace
}  // namespace kelto::schemes
