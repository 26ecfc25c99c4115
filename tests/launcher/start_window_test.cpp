/*
 * Tests Tfapply, the launcher window. Each test gets its own temporary program folder holding
 * Data/SoftInfo.xml with version 1.0.0 and an empty Bin/Forms directory. Messages go to a
 * ScriptedPrompter, so the tests can read them back. The cases cover the window's layout, a
 * workbench module that is missing or is not a library, a fake workbench that posts "Cancel", a
 * failing workbench, and a missing version file.
 */
#include "launcher/start_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "common/messages.h"
#include "common/program_folder.h"
#include "common/text_file.h"

namespace kelto {
namespace {

// A program folder of its own for each test.
class StartWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the current test, so no two tests share one. It is removed first,
    // so leftovers from an earlier run cannot leak in.
    dir_ = std::filesystem::temp_directory_path() /
           ("kelto_start_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "Data");
    std::filesystem::create_directories(dir_ / "Bin" / "Forms");
    ASSERT_TRUE(text::WriteTextFile(dir_ / "Data" / "SoftInfo.xml",
                                    {"<SoftInfo><Version>1.0.0</Version><MainSite/></SoftInfo>"}));
    // The program folder is pointed at the temporary directory before any test runs. TearDown sets
    // it back to an empty path before deleting the directory.
    SetProgramFolderForTesting(dir_);
    window_.SetPrompterForTesting(&prompter_);
  }
  void TearDown() override {
    SetProgramFolderForTesting({});
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path dir_;
  ScriptedPrompter prompter_;
  // Members are destroyed in reverse order, so window_ goes before prompter_, which it still
  // points to.
  Tfapply window_;
};

TEST_F(StartWindowTest, LayoutOfTheStartWindow) {
  EXPECT_EQ(window_.windowTitle(), QString::fromUtf8("排列三Zerran 公测版 "));
  EXPECT_EQ(window_.size(), QSize(631, 374));
  EXPECT_EQ(window_.start_button()->geometry(), QRect(150, 207, 84, 41));
  EXPECT_EQ(window_.exit_button()->geometry(), QRect(395, 205, 84, 41));
  EXPECT_FALSE(window_.start_button()->mask().isEmpty());
}

TEST_F(StartWindowTest, MissingWorkbenchModuleIsReportedAndTheWindowStays) {
  window_.show();
  // With no KeltoMain.so in Bin/Forms, a click on the start button gives exactly one message, and
  // the launcher stays open.
  QTest::mouseClick(window_.start_button(), Qt::LeftButton);
  EXPECT_EQ(prompter_.texts(), (std::vector<std::string>{"程序文件不存在，请验证程序是否完整！"}));
  EXPECT_TRUE(window_.isVisible());
  // Without a configured server the window says the version was not checked.
  EXPECT_FALSE(window_.status_label()->text().isEmpty());
}

TEST_F(StartWindowTest, BrokenWorkbenchModuleNamesTheModuleAndComesBack) {
  // The file exists but holds text, not a library. The error prompt must name its path relative to
  // the program folder.
  std::ofstream(dir_ / "Bin" / "Forms" / "KeltoMain.so") << "not a library";
  window_.show();
  window_.Start();
  ASSERT_EQ(prompter_.prompts().size(), 1u);
  EXPECT_NE(prompter_.prompts()[0].text.find("Bin/Forms/KeltoMain.so"), std::string::npos);
  EXPECT_EQ(prompter_.prompts()[0].icon, PromptIcon::kError);
  EXPECT_TRUE(window_.isVisible());
}

TEST_F(StartWindowTest, WorkbenchRunsAndItsCancelClosesTheLauncher) {
  // The fake workbench's entry posts the registered "Cancel" message. The filter sits on the whole
  // application and counts events whose message id matches.
  std::filesystem::copy_file(KELTO_FAKE_WORKBENCH, dir_ / "Bin" / "Forms" / "KeltoMain.so");
  int cancel = messages::Register("Cancel");
  struct Handler : QObject {
    int id;
    int seen = 0;
    explicit Handler(int i) : id(i) {}
    bool eventFilter(QObject* o, QEvent* e) override {
      if (messages::IdOf(e) == id) ++seen;
      return QObject::eventFilter(o, e);
    }
  } handler(cancel);
  qApp->installEventFilter(&handler);
  window_.show();
  window_.Start();
  EXPECT_TRUE(prompter_.prompts().empty());
  EXPECT_FALSE(window_.isVisible());  // hidden while the workbench runs
  QCoreApplication::processEvents();
  // The message is posted rather than sent, so it is counted only once processEvents has run, and
  // then exactly once.
  EXPECT_EQ(handler.seen, 1);
  qApp->removeEventFilter(&handler);
}

TEST_F(StartWindowTest, AWorkbenchThatFailedWithoutCancelStillEndsTheLauncher) {
  // The failing workbench returns without posting "Cancel". The launcher still hides, and its
  // close event arrives only after the posted events have been processed.
  std::filesystem::copy_file(KELTO_FAILING_WORKBENCH, dir_ / "Bin" / "Forms" / "KeltoMain.so");
  struct CloseWatch : QObject {
    int closed = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Close) ++closed;
      return QObject::eventFilter(o, e);
    }
  } watch;
  window_.installEventFilter(&watch);
  window_.show();
  window_.Start();
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(watch.closed, 0) << "not before the posted messages are handled";
  QCoreApplication::processEvents();
  EXPECT_EQ(watch.closed, 1) << "the hidden launcher does not stay behind";
  window_.removeEventFilter(&watch);
}

// Even with a workbench module in place, a missing SoftInfo.xml stops the start with an error
// prompt and leaves the window shown.
TEST_F(StartWindowTest, UnreadableVersionFileStartsNothing) {
  std::filesystem::remove(dir_ / "Data" / "SoftInfo.xml");
  std::filesystem::copy_file(KELTO_FAKE_WORKBENCH, dir_ / "Bin" / "Forms" / "KeltoMain.so");
  window_.show();
  window_.Start();
  ASSERT_EQ(prompter_.prompts().size(), 1u);
  EXPECT_EQ(prompter_.prompts()[0].icon, PromptIcon::kError);
  EXPECT_TRUE(window_.isVisible());
}

}  // namespace
}  // namespace kelto
