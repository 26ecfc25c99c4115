#include "common/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/text.h"

namespace kelto::text {
namespace {

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kelto_text_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(TextFileTest, WritesGbkWithCrLfAndNoByteOrderMark) {
  auto path = dir_ / "a.ksx";
  ASSERT_TRUE(WriteTextFile(path, {"[基本设置]", "期号=2024123"}));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(path, bytes));
  EXPECT_EQ(bytes, Utf8ToGbk("[基本设置]\r\n期号=2024123\r\n"));
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextFile(path, lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"[基本设置]", "期号=2024123"}));
}

TEST_F(TextFileTest, ReadsLfAndMissingFinalEnding) {
  EXPECT_EQ(SplitLines("a\nb\r\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(SplitLines("a\r\r\nb\rc"), (std::vector<std::string>{"a", "b\rc"}));
  EXPECT_TRUE(SplitLines("").empty());
}

TEST_F(TextFileTest, AtomicWriteReplacesAndLeavesNoTemporary) {
  auto path = dir_ / "b.txt";
  ASSERT_TRUE(WriteFileAtomic(path, "old"));
  ASSERT_TRUE(WriteFileAtomic(path, "new"));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(path, bytes));
  EXPECT_EQ(bytes, "new");
  ASSERT_TRUE(WriteFileAtomic(path, "newer", nullptr, Durability::kReplaceOnly));
  ASSERT_TRUE(ReadFileBytes(path, bytes));
  EXPECT_EQ(bytes, "newer");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(TextFileTest, FailuresAreReportedWithAReason) {
  std::string error, bytes;
  EXPECT_FALSE(ReadFileBytes(dir_ / "missing.txt", bytes, &error));
  EXPECT_NE(error.find("missing.txt"), std::string::npos);
  error.clear();
  EXPECT_FALSE(WriteFileAtomic(dir_ / "no_such_dir" / "x.txt", "x", &error));
  EXPECT_FALSE(error.empty());
  // A folder where a file should be is an error with a reason, never an exception.
  std::filesystem::create_directories(dir_ / "folder");
  error.clear();
  EXPECT_FALSE(ReadFileBytes(dir_ / "folder", bytes, &error));
  EXPECT_NE(error.find("folder"), std::string::npos);
  std::vector<std::string> lines;
  EXPECT_FALSE(ReadTextFile(dir_ / "folder", lines, &error));
  error.clear();
  EXPECT_FALSE(WriteFileAtomic(dir_ / "folder", "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "folder"));
}

}  // namespace
}  // namespace kelto::text
