/*
 * Exercises the host services a module relies on. Message ids are registered by name, stay stable
 * for that name, and reach an event filter installed on the application. Module entries are looked
 * up in a shared library, with a missing library told apart from a missing entry. A named shared
 * memory block lives only while a handle to it is open. A process-wide heap hands out numeric
 * handles for text.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <cstring>
#include <vector>

#include "common/messages.h"
#include "common/modules.h"
#include "common/shared_memory.h"
#include "common/string_heap.h"

namespace kelto {
namespace {

TEST(MessagesTest, SameNameSameIdAcrossRegistrations) {
  // Registering the same name again gives the same id. NameOf returns an empty name for 0 and for
  // an id far beyond any that was registered.
  int a = messages::Register("SummValue");
  int b = messages::Register("SummValueCancel");
  EXPECT_GT(a, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(messages::Register("SummValue"), a);
  EXPECT_EQ(messages::NameOf(b), "SummValueCancel");
  EXPECT_EQ(messages::NameOf(0), "");
  EXPECT_EQ(messages::NameOf(1 << 20), "");
}

// Records every registered message the application sees, like the workbench's hook.
class Hook : public QObject {
 public:
  std::vector<int> seen;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // IdOf returns 0 for events that are not registered messages, so only registered ones are
    // recorded. Returning the base filter's result lets the event continue to its target.
    if (int id = messages::IdOf(event)) seen.push_back(id);
    return QObject::eventFilter(watched, event);
  }
};

TEST(MessagesTest, HookSeesMessagesPostedToAWindowOrToTheApplication) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  // Posted events are only delivered by processEvents while an application object exists.
  QCoreApplication app(argc, argv);
  Hook hook;
  app.installEventFilter(&hook);
  QObject window;
  int id = messages::Register("RealtionShip");
  ASSERT_TRUE(messages::Post(&window, id));
  // A null target posts to the application itself. The hook still sees it, after the window's
  // message, in posting order.
  ASSERT_TRUE(messages::Post(nullptr, messages::Register("Cancel")));
  QCoreApplication::processEvents();
  EXPECT_EQ(hook.seen, (std::vector<int>{id, messages::Register("Cancel")}));
  QEvent plain(QEvent::User);
  // A plain user event carries no registered id.
  EXPECT_EQ(messages::IdOf(&plain), 0);
}

TEST(ModulesTest, TellsMissingLibraryFromMissingEntry) {
  // ModulePath builds the relative path Bin/<folder>/<name>.so.
  EXPECT_EQ(modules::ModulePath("Forms", "sTotals"), std::filesystem::path("Bin/Forms/sTotals.so"));
  auto missing = modules::FindEntry("/nonexistent/Bin/Forms/sNothing.so", "GetFakeFrmClass");
  EXPECT_EQ(missing.status, modules::LoadStatus::kNoLibrary);
  EXPECT_EQ(missing.entry, nullptr);
  EXPECT_FALSE(missing.error.empty());

  // KELTO_FAKE_MODULE names a library that exports GetFakeFrmClass but not GetOtherFrmClass, so
  // this lookup loads the library and fails only on the entry.
  auto no_entry = modules::FindEntry(KELTO_FAKE_MODULE, "GetOtherFrmClass");
  EXPECT_EQ(no_entry.status, modules::LoadStatus::kNoEntry);
  EXPECT_EQ(no_entry.entry, nullptr);

  using Entry = int(int);
  Entry* entry = modules::FindEntryAs<Entry>(KELTO_FAKE_MODULE, "GetFakeFrmClass");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(21), 42);
  // Looking up the same entry a second time gives the same function pointer.
  EXPECT_EQ(modules::FindEntryAs<Entry>(KELTO_FAKE_MODULE, "GetFakeFrmClass"), entry);
}

TEST(SharedMemoryTest, BlockLivesWhileAHandleIsOpen) {
  // Open fails until some handle has created the block.
  EXPECT_EQ(SharedMemoryBlock::Open("FileMap", 264), nullptr);
  auto writer = SharedMemoryBlock::CreateOrOpen("FileMap", 264);
  ASSERT_NE(writer, nullptr);
  EXPECT_EQ(writer->data()[0], 0);  // a new block is zero-filled
  std::memcpy(writer->data(), "\x08hello", 6);
  {
    auto reader = SharedMemoryBlock::Open("FileMap", 264);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(std::memcmp(reader->data(), "\x08hello", 6), 0);
  }
  // The reader closing its handle leaves the writer's block in place.
  EXPECT_NE(SharedMemoryBlock::Open("FileMap", 264), nullptr);
  // Dropping the last handle removes the block. After that, Open fails again, and a new
  // CreateOrOpen starts zero-filled rather than seeing the old bytes.
  writer.reset();
  EXPECT_EQ(SharedMemoryBlock::Open("FileMap", 264), nullptr);
  auto fresh = SharedMemoryBlock::CreateOrOpen("FileMap", 264);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->data()[0], 0);
}

TEST(StringHeapTest, HandlesFollowTheTextUntilReleased) {
  // Create returns a nonzero handle, even for empty text. Get fails on a released handle and on 0,
  // and releasing 0 does nothing harmful.
  std::uint32_t a = string_heap::Create("E|0-1\r\nK|和尾值:1,3");
  std::uint32_t b = string_heap::Create("");
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  std::string text;
  ASSERT_TRUE(string_heap::Get(a, text));
  EXPECT_EQ(text, "E|0-1\r\nK|和尾值:1,3");
  string_heap::Release(a);
  EXPECT_FALSE(string_heap::Get(a, text));
  EXPECT_FALSE(string_heap::Get(0, text));
  string_heap::Release(0);
  ASSERT_TRUE(string_heap::Get(b, text));
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace kelto
