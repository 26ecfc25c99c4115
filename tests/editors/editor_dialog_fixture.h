/*
 * Shared fixture for the editor dialog tests. Each test gets its own program folder under the temp
 * directory, named by process id and test name and holding a Schemas subfolder. A MessageRecorder
 * is installed on the application to collect the names of registered messages. Open builds a form
 * with scripted prompts, scripted file dialogs and a help callback. The helpers read back what an
 * editor leaves behind: ~Temp.ksx lines, posted messages, and the condition text reached through
 * the shared-memory FileMap block.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "common/file_dialogs.h"
#include "common/messages.h"
#include "common/program_folder.h"
#include "common/prompter.h"
#include "common/shared_memory.h"
#include "common/string_heap.h"
#include "common/text_file.h"
#include "editors/frame/editor_frame.h"
#include "editors/frame/file_map.h"

namespace kelto::editors {

// Records the names of the registered messages the application sees, as the workbench's hook would.
class MessageRecorder : public QObject {
 public:
  // Returns false so every event still reaches its target; only events that IdOf maps to a nonzero
  // id are recorded.
  bool eventFilter(QObject*, QEvent* event) override {
    if (int id = messages::IdOf(event)) names.push_back(messages::NameOf(id));
    return false;
  }
  std::vector<std::string> names;
};

// A program folder of its own per test, scripted prompts and file dialogs, and the messages posted.
class EditorDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name keeps tests of one process apart, and the pid keeps parallel processes apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("kelto-editor-dialog-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears leftovers of an earlier run with the same name before the folder is recreated.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "Schemas");
    SetProgramFolderForTesting(dir_);
    // Events still posted from earlier work are delivered before the recorder is installed, so
    // they do not show up in this test's names.
    QCoreApplication::sendPostedEvents();
    qApp->installEventFilter(&recorder_);
  }
  void TearDown() override {
    qApp->removeEventFilter(&recorder_);
    // The folder override is reset before the folder it pointed at is deleted.
    SetProgramFolderForTesting({});
    std::filesystem::remove_all(dir_);
  }

  // Builds the form with the test's services and shows it.
  template <typename Form>
  std::unique_ptr<Form> Open() {
    auto form = std::make_unique<Form>();
    // The help callback records each page asked for and returns browser_takes_help_, which a test
    // can change to decide whether the browser accepts the page.
    form->SetServicesForTesting({&prompter_, &files_, [this](const std::string& page) {
                                   help_pages_.push_back(page);
                                   return browser_takes_help_;
                                 }});
    form->show();
    return form;
  }

  std::filesystem::path Temp() const { return dir_ / "~Temp.ksx"; }

  std::vector<std::string> Lines(const std::filesystem::path& path) const {
    std::vector<std::string> lines;
    EXPECT_TRUE(text::ReadTextFile(path, lines)) << path;
    return lines;
  }

  std::vector<std::string> Posted() {
    // Posted messages reach the recorder only when the queue is flushed, so the flush comes before
    // the names are read.
    QCoreApplication::sendPostedEvents();
    return recorder_.names;
  }

  // The text the workbench finds behind the block's ConditionText.
  static std::string HandedOver() {
    std::unique_ptr<SharedMemoryBlock> block = SharedMemoryBlock::Open(kFileMapName, kFileMapSize);
    // Distinct markers tell a missing block apart from a block whose handle yields no text.
    if (!block) return "<no block>";
    std::string text;
    if (!string_heap::Get(ReadFileMapConditionTextHandle(block->data()), text)) return "<no text>";
    return text;
  }

  static void Press(QWidget* form, const char* button) {
    QPushButton* b = form->findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
  }

  // A mouse click on a row of the list (or, with -1, beside the rows).
  static void ClickRow(QListWidget* list, int row) {
    // For -1 the point is 5 pixels in from the viewport's bottom-left corner, which lies beside
    // the rows as long as they do not fill the list.
    QPoint at = row >= 0 ? list->visualItemRect(list->item(row)).center()
                         : QPoint(5, list->viewport()->height() - 5);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // Lets the click's handlers run before the test inspects the list.
    QCoreApplication::processEvents();
  }

  static std::vector<std::string> Rows(const QListWidget* list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
    return rows;
  }

  static std::string Status(const EditorFrame& form) {
    return form.status_line()->text().toStdString();
  }

  std::filesystem::path dir_;
  MessageRecorder recorder_;
  ScriptedPrompter prompter_;
  ScriptedFileDialogs files_;
  std::vector<std::string> help_pages_;
  bool browser_takes_help_ = true;
};

}  // namespace kelto::editors
