/*
 * Tests the save-file helpers against scripted dialog and prompter fakes. One test covers the
 * default suffix taken from a filter string. The other covers AskFileToWrite, which makes one save
 * request per call and asks before overwriting only when the chosen file already exists.
 */
#include "common/file_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "common/prompter.h"

namespace kelto {
namespace {

// Each filter string is paired with the suffix expected from it. Wildcard-only filters, filters
// without brackets and empty filters all give an empty suffix.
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

TEST(FileDialogsTest, AFileToWriteIsOverwrittenOnlyAfterAYes) {
  const std::filesystem::path dir = ::testing::TempDir();
  const std::string fresh = (dir / "kelto_new_export.txt").string();
  const std::string taken = (dir / "kelto_taken_export.txt").string();
  // The fresh path is removed first, so a file left by an earlier run cannot bring up the
  // overwrite question.
  std::filesystem::remove(fresh);
  // Writing content makes the taken path exist on disk before the dialog picks it.
  std::ofstream(taken) << "old";
  const Prompt overwrite{"文件已存在，要覆盖吗？", "文件覆盖确认", PromptIcon::kQuestion,
                         PromptButtons::kYesNo};
  const struct {
    std::optional<std::string> chosen;
    std::optional<PromptAnswer> answer;  // none: no question expected
    std::optional<std::string> result;
  } cases[] = {
      {std::nullopt, std::nullopt, std::nullopt},  // the dialog was cancelled
      {fresh, std::nullopt, fresh},
      {taken, PromptAnswer::kYes, taken},
      {taken, PromptAnswer::kNo, std::nullopt},
  };
  for (const auto& c : cases) {
    // New fakes for each case, so requests() and prompts() hold only that case's calls.
    ScriptedFileDialogs files;
    files.Script(c.chosen);
    ScriptedPrompter prompter;
    if (c.answer) prompter.Script(*c.answer);
    EXPECT_EQ(AskFileToWrite(files, prompter, "导出", "计划.txt", "文本文件 (*.txt)", "Schemas"),
              c.result)
        << c.chosen.value_or("<cancel>");
    // Every case, including the cancelled one, makes exactly one save request with the caption,
    // start folder, suggested name and filter passed in.
    EXPECT_EQ(files.requests(),
              (std::vector<FileDialogRequest>{
                  {FileDialogKind::kSave, "导出", "Schemas", "计划.txt", "文本文件 (*.txt)", ""}}));
    // The overwrite question appears only in the cases that script an answer, which are the cases
    // where the chosen file exists.
    EXPECT_EQ(prompter.prompts(),
              c.answer ? std::vector<Prompt>{overwrite} : std::vector<Prompt>{});
  }
  std::filesystem::remove(taken);
}

}  // namespace
}  // namespace kelto
