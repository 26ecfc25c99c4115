#include "common/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "common/text.h"

namespace kelto::text {
namespace {

// Reads a named pipe to its end.
void ReadFileBytesOfPipe(const std::filesystem::path& fifo, std::string& bytes) {
  std::ifstream in(fifo, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The reading end of a pipe that `writer` fills and closes, named as /dev/stdout names a pipe.
struct Pipe {
  Pipe() { EXPECT_EQ(::pipe(fds), 0); }
  ~Pipe() {
    for (int fd : fds)
      if (fd >= 0) ::close(fd);
  }
  std::string WriteEndPath() const { return "/dev/fd/" + std::to_string(fds[1]); }
  std::string ReadEndPath() const { return "/dev/fd/" + std::to_string(fds[0]); }
  void CloseWriteEnd() {
    ::close(fds[1]);
    fds[1] = -1;
  }
  int fds[2] = {-1, -1};
};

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

  // A new file gets the usual permissions less the process's umask.
  const mode_t mask = ::umask(027);
  ASSERT_TRUE(WriteFileAtomic(dir_ / "new.txt", "x"));
  ::umask(mask);
  namespace fs = std::filesystem;
  EXPECT_EQ(fs::status(dir_ / "new.txt").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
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

// A write through a link replaces the file it names and keeps the link; a replaced file keeps its
// permissions; a pipe or a device is written as it is; and a write that fails says so.
TEST_F(TextFileTest, WritesThroughLinksPipesAndDevicesKeepingPermissions) {
  namespace fs = std::filesystem;
  const fs::path real = dir_ / "real.txt", link = dir_ / "link.txt";
  ASSERT_TRUE(WriteFileAtomic(real, "old"));
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("real.txt", link);
  ASSERT_TRUE(WriteFileAtomic(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(real, bytes));
  EXPECT_EQ(bytes, "new");
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);

  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { ReadFileBytesOfPipe(fifo, received); });
  EXPECT_TRUE(WriteFileAtomic(fifo, "through the pipe"));
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);

  std::string error;
  EXPECT_FALSE(WriteFileAtomic("/dev/full", "lost", &error));
  EXPECT_NE(error.find("No space left"), std::string::npos) << error;
  EXPECT_TRUE(WriteFileAtomic("/dev/null", "gone"));
  EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
}

// Nothing planted beside the target is written through or stands in the way: the temporary is
// created exclusively under a name that cannot be guessed.
TEST_F(TextFileTest, PlantedLinksBesideTheTargetAreNeitherFollowedNorInTheWay) {
  namespace fs = std::filesystem;
  const fs::path target = dir_ / "out.txt", victim = dir_ / "victim";
  // The names a guessing attacker would try: ".part", and the pid with a counter.
  fs::create_symlink(victim, dir_ / "out.txt.part");
  for (int n = 0; n < 64; ++n)
    fs::create_symlink(
        victim, dir_ / (".out.txt.tmp" + std::to_string(::getpid()) + "." + std::to_string(n)));
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(target, "report", &error)) << error;
  ASSERT_TRUE(WriteFileAtomic(target, "report again", &error)) << error;
  EXPECT_FALSE(fs::exists(victim));
  EXPECT_TRUE(fs::is_symlink(dir_ / "out.txt.part"));
  EXPECT_FALSE(fs::is_symlink(target));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(target, bytes));
  EXPECT_EQ(bytes, "report again");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 66);
}

// /dev/stdout and /dev/fd/N name a pipe through a link that only the kernel can follow.
TEST_F(TextFileTest, APipeNamedThroughDevFdIsWrittenDirectlyAndReadToItsEnd) {
  Pipe out;
  std::string received;
  std::thread reader([&] { ReadFileBytesOfPipe(out.ReadEndPath(), received); });
  std::string error;
  {
    AtomicFileWriter writer(out.WriteEndPath());
    writer.Write("in ");
    writer.Write("pieces");
    EXPECT_TRUE(writer.Commit(&error)) << error;
  }
  out.CloseWriteEnd();
  reader.join();
  EXPECT_EQ(received, "in pieces");

  Pipe in;
  std::thread writer([&] {
    EXPECT_TRUE(WriteFileAtomic(in.WriteEndPath(), "piped bytes"));
    in.CloseWriteEnd();
  });
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(in.ReadEndPath(), bytes, &error)) << error;
  writer.join();
  EXPECT_EQ(bytes, "piped bytes");
  EXPECT_TRUE(ReadFileBytes("/dev/null", bytes, &error)) << error;
  EXPECT_EQ(bytes, "");
}

TEST_F(TextFileTest, AnAbandonedWriterLeavesTheOldFileAndNoTemporary) {
  const auto path = dir_ / "kept.txt";
  ASSERT_TRUE(WriteFileAtomic(path, "old"));
  {
    AtomicFileWriter writer(path);
    writer.Write("half of the new");
  }
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(path, bytes));
  EXPECT_EQ(bytes, "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

}  // namespace
}  // namespace kelto::text
