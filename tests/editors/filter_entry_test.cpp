/*
 * Tests the editor frame's filter-entry layer. It covers splitting a delimited value into items,
 * reading one key's conditions and tolerance band out of settings lines, and placing an updated
 * entry back into those lines. It also covers saving and loading whole files, joining rows into
 * hand-over text, and filling the shared-memory block. The table-driven cases pass plain line
 * vectors to ReadFilterEntry and PlaceFilterEntry. The file tests work in a per-test directory
 * that SetUp recreates and TearDown deletes.
 */
#include "editors/frame/filter_entry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/shared_memory.h"
#include "common/string_heap.h"
#include "common/text.h"
#include "common/text_file.h"
#include "editors/frame/delimited_text.h"
#include "editors/frame/file_map.h"

namespace kelto::editors {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Items are trimmed of blanks and tabs, and a space splits items just as the delimiter does. Empty
// items are dropped. Quotes group text, and a doubled quote inside them yields one quote. An
// unclosed quote still yields its text, and an empty string yields no items.
TEST(SplitDelimitedTest, BlanksQuotesAndEmptyItems) {
  struct Case {
    std::string text;
    Lines items;
  };
  const Case cases[] = {
      {"K|a;D|b", {"K|a", "D|b"}}, {" K|a ; D|b\t;", {"K|a", "D|b"}},
      {"K|a D|b", {"K|a", "D|b"}}, {"a;;b;", {"a", "b"}},
      {"\"x y\";z", {"x y", "z"}}, {"\"q\"\"r\";s", {"q\"r", "s"}},
      {"\"open", {"open"}},        {"", {}},
  };
  // The input text is streamed on failure so the failing case can be identified.
  for (const Case& c : cases) EXPECT_EQ(SplitDelimited(c.text, ';'), c.items) << c.text;
}

// The first line is never read. Every later line whose name before the first '=' equals the key
// exactly contributes its items, whatever section it is in. Only an E| item that comes before any
// condition becomes the band, so "E|0-1" reads as ToleranceBand{true, 0, 1}.
TEST(ReadFilterEntryTest, LinesOfTheKeyFromTheSecondLineOn) {
  struct Case {
    const char* what;
    std::string key;
    Lines lines;
    Lines conditions;
    std::optional<ToleranceBand> band;
  };
  const Case cases[] = {
      {"band first, then conditions",
       "合值过滤",
       {"[过滤]", "合值过滤=E|0-1;K|和尾值:1,3;D|和尾值:0"},
       {"K|和尾值:1,3", "D|和尾值:0"},
       ToleranceBand{true, 0, 1}},
      {"first line never read", "合值过滤", {"合值过滤=K|和尾值:1", "[过滤]"}, {}, std::nullopt},
      {"any section, every line contributes",
       "合值过滤",
       {"[投注信息]", "合值过滤=K|和尾值:1", "[容错设置]", "合值过滤=D|和尾值:2"},
       {"K|和尾值:1", "D|和尾值:2"},
       std::nullopt},
      {"a band item after a condition is a condition",
       "合值过滤",
       {"[过滤]", "合值过滤=K|和尾值:1;E|0-2"},
       {"K|和尾值:1", "E|0-2"},
       std::nullopt},
      {"names compared exactly",
       "合值过滤",
       {"[过滤]", "合值过滤X=K|a", "合值过滤", " 合值过滤=K|b", "智能过滤=K|:条件过滤"},
       {},
       std::nullopt},
      {"value split at the first '='",
       "关联过滤",
       {"[过滤]", "关联过滤=I|F|和值=10T|K:百位=3"},
       {"I|F|和值=10T|K:百位=3"},
       std::nullopt},
  };
  for (const Case& c : cases) {
    FilterEntryContent content = ReadFilterEntry(c.lines, c.key);
    EXPECT_EQ(content.conditions, c.conditions) << c.what;
    EXPECT_EQ(content.band, c.band) << c.what;
    // None of these cases holds a malformed band, so nothing is reported.
    EXPECT_TRUE(content.bad_tolerance_items.empty()) << c.what;
  }
}

TEST(ReadFilterEntryTest, BandWhoseBoundsAreNotWholeNumbersIsReportedAndTheRestLoads) {
  // Each malformed band item is reported verbatim and leaves band empty. The K| item after it
  // still loads as a condition.
  for (const char* item : {"E|a-1", "E|0-1.5", "E|1", "E|-", "E|99999999999-1"}) {
    FilterEntryContent content =
        ReadFilterEntry({"[过滤]", std::string("合值过滤=") + item + ";K|和尾值:1"}, "合值过滤");
    EXPECT_EQ(content.bad_tolerance_items, Lines{item});
    EXPECT_FALSE(content.band.has_value()) << item;
    EXPECT_EQ(content.conditions, Lines{"K|和尾值:1"}) << item;
  }
}

TEST(PlaceFilterEntryTest, ReplaceInsertAppendOrRemove) {
  // A default-constructed band counts as off, and it writes no E| item.
  const ToleranceBand off;
  const ToleranceBand band{true, 0, 300};
  struct Case {
    const char* what;
    Lines before;
    ToleranceBand band;
    Lines conditions;
    Lines after;
  };
  const Case cases[] = {
      {"replaces the line where it stands, even the first",
       {"合值过滤=old", "[过滤]", "合值过滤=second"},
       off,
       {"K|和尾值:1"},
       {"合值过滤=K|和尾值:1", "[过滤]", "合值过滤=second"}},
      {"goes in before the tolerance section",
       {"[投注信息]", "[过滤]", "和值过滤=x", "[容错设置]", "设置容错="},
       band,
       {"A", "B"},
       {"[投注信息]", "[过滤]", "和值过滤=x", "合值过滤=E|0-300;A;B", "[容错设置]", "设置容错="}},
      {"a tolerance header on the first line does not count",
       {"[容错设置]", "x=1"},
       off,
       {"A"},
       {"[容错设置]", "x=1", "合值过滤=A"}},
      {"no conditions removes the line",
       {"[过滤]", "合值过滤=A", "[容错设置]"},
       band,
       {},
       {"[过滤]", "[容错设置]"}},
      {"no conditions and no line changes nothing",
       {"[过滤]", "智能过滤=K|:"},
       off,
       {},
       {"[过滤]", "智能过滤=K|:"}},
  };
  for (const Case& c : cases) {
    // This is a copy because PlaceFilterEntry edits the vector in place.
    Lines lines = c.before;
    PlaceFilterEntry(lines, "合值过滤", c.band, c.conditions);
    EXPECT_EQ(lines, c.after) << c.what;
  }
}

class FilterEntryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and test name keep directories of repeated or parallel runs apart.
    // remove_all first clears anything a crashed run left behind.
    dir_ =
        fs::temp_directory_path() /
        ("kelto-editor-entry-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Raw bytes are read so that encoding and line endings can be compared exactly. A failed read
  // records a test failure and returns an empty string.
  std::string Bytes(const fs::path& path) {
    std::string bytes;
    EXPECT_TRUE(text::ReadFileBytes(path, bytes));
    return bytes;
  }

  fs::path dir_;
};

// A missing file is created holding the filter header and the entry, in GBK with CRLF endings. The
// empty band adds no E| item.
TEST_F(FilterEntryFileTest, NewFileIsGbkWithCrLfUnderTheFilterHeader) {
  const fs::path path = dir_ / "~Temp.ksx";
  std::string error;
  ASSERT_TRUE(SaveFilterEntryFile(path, "智能过滤", {}, {"K|:条件过滤,组选过滤"}, error)) << error;
  EXPECT_EQ(Bytes(path), text::Utf8ToGbk("[过滤]\r\n智能过滤=K|:条件过滤,组选过滤\r\n"));

  FilterEntryContent content;
  ASSERT_TRUE(LoadFilterEntryFile(path, "智能过滤", content, error));
  EXPECT_EQ(content.conditions, Lines{"K|:条件过滤,组选过滤"});
}

TEST_F(FilterEntryFileTest, ExistingFileKeepsOtherEntriesAndAnEmptyFileGetsAHeader) {
  const fs::path shared = dir_ / "mine.flr";
  ASSERT_TRUE(text::WriteTextFile(shared, {"[过滤]", "智能过滤=K|:历史开奖"}));
  std::string error;
  // The band {true, 1, 2} is written as "E|1-2" ahead of the condition. With no tolerance section
  // present, the entry is appended after the other entries.
  ASSERT_TRUE(SaveFilterEntryFile(shared, "合值过滤", {true, 1, 2}, {"K|和尾值:5"}, error));
  Lines lines;
  ASSERT_TRUE(text::ReadTextFile(shared, lines));
  EXPECT_EQ(lines, (Lines{"[过滤]", "智能过滤=K|:历史开奖", "合值过滤=E|1-2;K|和尾值:5"}));

  // An entry written onto the first line of an empty file could never be read back.
  const fs::path empty = dir_ / "empty.flr";
  std::ofstream(empty).close();
  ASSERT_TRUE(SaveFilterEntryFile(empty, "合值过滤", {}, {"K|和尾值:5"}, error));
  FilterEntryContent content;
  ASSERT_TRUE(LoadFilterEntryFile(empty, "合值过滤", content, error));
  EXPECT_EQ(content.conditions, Lines{"K|和尾值:5"});
}

// Both failures must also leave a non-empty error text.
TEST_F(FilterEntryFileTest, UnreadableOrUnwritableFilesAreErrors) {
  std::string error;
  FilterEntryContent content;
  EXPECT_FALSE(LoadFilterEntryFile(dir_ / "missing.ksx", "合值过滤", content, error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(
      SaveFilterEntryFile(dir_ / "no-such-folder" / "x.flr", "合值过滤", {}, {"A"}, error));
  EXPECT_FALSE(error.empty());
}

// An enabled band comes first as "E|min-max", and each row is trimmed. The rows are joined by CRLF
// with no trailing line break.
TEST(HandOverTextTest, RowsJoinedByCrLfAfterTheBand) {
  EXPECT_EQ(HandOverText({}, {"K|和尾值:1", "D|和尾值:0"}), "K|和尾值:1\r\nD|和尾值:0");
  EXPECT_EQ(HandOverText({true, 1, 2}, {"K|和尾值:1", "D|和尾值:0"}),
            "E|1-2\r\nK|和尾值:1\r\nD|和尾值:0");
  EXPECT_EQ(HandOverText({true, 0, 2}, {"K|组6:123,456"}), "E|0-2\r\nK|组6:123,456");
  EXPECT_EQ(HandOverText({}, {" A", "B\t"}), "A\r\nB");
}

TEST(FileMapViewTest, FillWritesTheBlockAndTheKeptHandleOutlivesTheView) {
  {
    FileMapView view;
    ASSERT_TRUE(view.Open());
    // Close without KeepOpen releases the block, so opening it by name afterwards finds nothing.
    view.Close();
  }
  EXPECT_EQ(SharedMemoryBlock::Open(kFileMapName, kFileMapSize), nullptr);

  std::uint32_t first_text = 0;
  {
    FileMapView view;
    ASSERT_TRUE(view.Open());
    view.Fill("合值过滤", {true, 1, 300}, {"K|和尾值:1"});
    // KeepOpen lets the block outlive this view's destruction, so the block can still be opened
    // afterwards.
    view.KeepOpen();
  }
  std::unique_ptr<SharedMemoryBlock> block = SharedMemoryBlock::Open(kFileMapName, kFileMapSize);
  ASSERT_NE(block, nullptr);
  const unsigned char* data = block->data();
  const std::string caption = text::Utf8ToGbk("合值过滤");
  // The first byte holds the caption's GBK length: four characters of two bytes each make 8.
  ASSERT_EQ(data[0], 8);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(data + 1), 8), caption);
  EXPECT_EQ(data[kFileMapToleranceOnOffset], 1);
  EXPECT_EQ(data[kFileMapToleranceMinOffset], 1);
  // The maximum is stored in one byte, so 300 reads back as 300 % 256 = 44.
  EXPECT_EQ(data[kFileMapToleranceMaxOffset], 300 % 256);
  // The block stores a string-heap handle to the hand-over text rather than the text itself.
  first_text = ReadFileMapConditionTextHandle(data);
  std::string handed_over;
  ASSERT_TRUE(string_heap::Get(first_text, handed_over));
  EXPECT_EQ(handed_over, "E|1-300\r\nK|和尾值:1");

  // A later fill on the same block hands over a new text and releases the old one.
  FileMapView again;
  ASSERT_TRUE(again.Open());
  again.Fill("合值过滤", {}, {"D|和尾值:0"});
  // The second fill frees the first text, so its old handle no longer resolves.
  EXPECT_FALSE(string_heap::Get(first_text, handed_over));
  ASSERT_TRUE(string_heap::Get(ReadFileMapConditionTextHandle(data), handed_over));
  EXPECT_EQ(handed_over, "D|和尾值:0");
  // An off band writes 0 into the on/off byte.
  EXPECT_EQ(data[kFileMapToleranceOnOffset], 0);
}

}  // namespace
}  // namespace kelto::editors
