// Scheme files as other programs leave them: a byte-order mark, any line-end style, a pipe.
#include "workbench/schemes/scheme_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

namespace kelto::schemes {
namespace {

using V = std::vector<std::string>;

// Each case ends differently (trailing terminator or none, bare CR, blank lines), so the parser
// must treat CR, LF and CR LF alike, drop empty lines without counting them as skipped, and strip
// the mark only at the very start.
TEST(SchemeFileTest, EveryLineEndStyleAndAByteOrderMarkGiveTheSameBets) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"CR LF", "123\r\n456\r\n789\r\n"},
      {"LF", "123\n456\n789"},
      {"CR", "123\r456\r789\r"},
      {"mixed, blank lines", "\r\n123\r\r456\n\n789\r\n\r\n"},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "123\r\n456\r\n789\r\n"},
      {"byte-order mark, CR",
       "\xEF\xBB\xBF"
       "123\r456\r789"},
  };
  for (const auto& c : cases) {
    const SchemeText scheme = ParseSchemeText(c.bytes);
    EXPECT_EQ(scheme.bets, (V{"123", "456", "789"})) << c.name;
    EXPECT_EQ(scheme.skipped, 0) << c.name;
  }
  // A mark anywhere else is no bet.
  const SchemeText inner = ParseSchemeText(
      "123\r\n\xEF\xBB\xBF"
      "456\r\n");
  // The mark stays glued to "456" on the second line, so that line is counted in skipped instead
  // of becoming a bet, and only "123" survives.
  EXPECT_EQ(inner.bets, V{"123"});
  EXPECT_EQ(inner.skipped, 1);
}

TEST(SchemeFileTest, DevicesAndPipesAreRead) {
  SchemeText scheme;
  std::string error;
  ASSERT_TRUE(ReadSchemeFile("/dev/null", scheme, &error)) << error;
  EXPECT_TRUE(scheme.bets.empty());

  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // The bytes are written on another thread while ReadSchemeFile reads the pipe through /dev/fd,
  // so the parser gets a stream that has no size, not a regular file.
  std::thread writer([fd = fds[1]] {
    const std::string bytes =
        "\xEF\xBB\xBF"
        "123\r456\r";
    EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
  });
  const bool read = ReadSchemeFile("/dev/fd/" + std::to_string(fds[0]), scheme, &error);
  // Joined before the read end is closed and before the asserts, so the writer's own EXPECT has
  // finished and its descriptor is closed on every path.
  writer.join();
  ::close(fds[0]);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(scheme.bets, (V{"123", "456"}));

  // A directory must be refused, and the error text must carry the system message for it.
  EXPECT_FALSE(ReadSchemeFile("/tmp", scheme, &error));
  EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
}

}  // namespace
}  // namespace kelto::schemes
