// The workbench window driven like a user: digits, "投注", filter rows, "过滤"; editor and guide
// modules built for the tests answering through FileMap, GuideMap and their messages; the reload of
// ~Temp.ksx on activation; the "Cancel" message on close.
#include "workbench/window/main_window.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/messages.h"
#include "common/modules.h"
#include "common/program_folder.h"
#include "common/shared_memory.h"
#include "common/short_string.h"
#include "common/text_file.h"
#include "tests/support/draw_database_fixture.h"
#include "tests/support/widget_test_helpers.h"
#include "ui/translations.h"
#include "workbench/selection/digit_pick.h"
#include "workbench/settings/settings_format.h"
#include "workbench/window/bet_grid.h"
#include "workbench/window/filter_tabs.h"
#include "workbench/window/selection_panel.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;

// Indexes of filter rows as FilterTabs::row takes them. The rows from 18 on sit on tab 2, which
// ShowTab must bring forward before they can be clicked.
constexpr int kSumRow = 2;  // "和数值"
// The kill-hundreds row, filled by the second guide step below.
constexpr int kKillHundredsRow = 12;
constexpr int kSummValueRow = 18;  // "合值过滤", edited by sTotals
constexpr int kOddEvenRow = 19;    // "奇偶过滤": its module loads but has no entry
constexpr int kBigSmallRow = 20;   // "大小过滤": no module at all

// Counts the registered message `name` wherever it is delivered.
class MessageCounter : public QObject {
 public:
  // Registers the name to learn its id, then watches every event in the application through an
  // application-wide filter until the counter is destroyed.
  explicit MessageCounter(std::string_view name) : id_(messages::Register(name)) {
    qApp->installEventFilter(this);
  }
  ~MessageCounter() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Each event carrying the id counts, whichever object receives it. The event goes on
    // unchanged, because the base filter returns false.
    if (messages::IdOf(event) == id_) ++count;
    return QObject::eventFilter(watched, event);
  }
  int count = 0;

 private:
  int id_;
};

// Setting the index does not emit activated, which Qt sends only for user picks. It is emitted
// here so the handlers a user's choice runs also run. A missing item fails the test with the item
// named.
void Choose(QComboBox* list, const QString& item) {
  const int index = list->findText(item);
  ASSERT_GE(index, 0) << item.toStdString();
  list->setCurrentIndex(index);
  emit list->activated(index);
}

// The tag goes at the start of the block and the payload at offset 256.
void WriteGuideMap(std::string_view tag, std::string_view payload) {
  // The guide module keeps its own handle open; this one only writes.
  auto block = SharedMemoryBlock::CreateOrOpen("GuideMap", 515);
  const ShortString t = ShortString::FromUtf8(tag), p = ShortString::FromUtf8(payload);
  std::memcpy(block->data(), &t, sizeof t);
  std::memcpy(block->data() + 256, &p, sizeof p);
  // keep holds the last block written so the shared memory outlives this call; each call replaces
  // the previous block.
  static std::unique_ptr<SharedMemoryBlock> keep;
  keep = std::move(block);
}

class WorkbenchWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path folder = db_.dir();
    // Set first, so the database, SoftInfo.xml and the Bin folders all land in the temporary
    // folder the window reads.
    SetProgramFolderForTesting(folder);
    ASSERT_TRUE(db_.AddDraws({{2024001, "123"}, {2024002, "456"}, {2024003, "789"}}));
    // Only 2024003 gets a draw time, which the draw-time label shows at start.
    ASSERT_TRUE(db_.Exec({"UPDATE Issue_3D SET R_Time='2024-01-03 20:30:00' WHERE Issue=2024003"}));
    std::ofstream(folder / "Data" / "SoftInfo.xml")
        << "<SoftInfo><Version>9.9.9</Version><MainSite/><ForumSite/><StatSite/></SoftInfo>";
    fs::create_directories(folder / "Bin" / "Forms");
    fs::create_directories(folder / "Bin" / "Guide");
    // The test editor stands in as sTotals, a module without its entry as sParity, and the test
    // guide as the first guide step. sMagnitude is left out, so the big-small row finds no module.
    fs::create_symlink(KELTO_FAKE_EDITOR, folder / "Bin" / "Forms" / "sTotals.so");
    fs::create_symlink(KELTO_NO_ENTRY_MODULE, folder / "Bin" / "Forms" / "sParity.so");
    fs::create_symlink(KELTO_FAKE_GUIDE, folder / "Bin" / "Guide" / "uWizard1.so");
  }
  void TearDown() override {
    window_.reset();
    SetProgramFolderForTesting({});
  }

  TKelto3DMianFrm& Open() {
    window_ = std::make_unique<TKelto3DMianFrm>(nullptr, &prompter_, &files_);
    window_->show();
    return *window_;
  }
  // Sends the activation event straight to the window, which makes it reload ~Temp.ksx, without
  // waiting for a window manager to activate it.
  void Activate() {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window_.get(), &activate);
  }
  // Posted messages are handled by the hook when the event loop runs.
  static void Deliver() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // The test editor's script for its next call.
  static void ScriptEditor(const char* message, const char* text, bool fill) {
    // The script lands in the globals of the loaded editor. It reaches the window's calls only
    // when this handle is the same loaded copy the window uses through Bin/Forms/sTotals.so.
    void* lib = dlopen(KELTO_FAKE_EDITOR, RTLD_NOW);
    ASSERT_TRUE(lib);
    auto* script =
        reinterpret_cast<void (*)(const char*, const char*, bool)>(dlsym(lib, "FakeEditorScript"));
    ASSERT_TRUE(script);
    script(message, text, fill);
  }
  // Rows on other tabs cannot be clicked until their tab is shown.
  void ShowTab(int tab) { window_->filter_tabs()->tabs()->setCurrentIndex(tab); }
  // How many times the editor's entry has run, read from the same loaded copy. Tests compare it
  // before and after a click.
  static int EditorCalls() {
    void* lib = dlopen(KELTO_FAKE_EDITOR, RTLD_NOW);
    return reinterpret_cast<int (*)()>(dlsym(lib, "FakeEditorCalls"))();
  }
  std::vector<std::string> GridBets() const {
    return testing::ColumnTexts(window_->bet_grid()->table(), 1);
  }

  testing::TempDrawDatabase db_;
  ScriptedPrompter prompter_;
  ScriptedFileDialogs files_;
  std::unique_ptr<TKelto3DMianFrm> window_;
};

// Checks the opening state: the newest issue chosen with its draw time, direct betting, the filter
// button and the conversions off, and row controls disabled until their row is on.
TEST_F(WorkbenchWindowTest, StartsOnTheNewestIssueWithDirectBettingAndEverythingOff) {
  TKelto3DMianFrm& w = Open();
  SelectionPanel* s = w.selection_panel();
  EXPECT_EQ(s->issue_box()->count(), 3);
  EXPECT_EQ(s->issue_box()->currentText(), "2024003");
  EXPECT_EQ(s->draw_time()->text(), QStringLiteral("开奖时间:2024年01月03日"));
  EXPECT_TRUE(s->direct_radio()->isChecked());
  EXPECT_EQ(s->bet_type_field()->text(), QStringLiteral("直选投注"));
  EXPECT_FALSE(w.filter_button()->isEnabled());
  EXPECT_FALSE(w.bet_grid()->to_group_six()->isEnabled());
  EXPECT_EQ(w.bet_grid()->table()->rowCount(), 1) << "an empty list is one empty row";
  EXPECT_FALSE(w.filter_tabs()->row(kSumRow).from->isEnabled());
  EXPECT_FALSE(w.filter_tabs()->row(31).enable->isVisibleTo(&w))
      << "the super filter row is hidden";

  // Picking an issue without a draw time keeps the label.
  Choose(s->issue_box(), "2024002");
  // 2024002 has no draw time, so the label keeps the date of 2024003.
  EXPECT_EQ(w.selection().issue(), "2024002");
  EXPECT_EQ(s->draw_time()->text(), QStringLiteral("开奖时间:2024年01月03日"));
}

// 2024003 was drawn on 2024-01-03 and the open issue 2024004 is stored without a time, so 2024004
// shows 2024-01-04, the day after. Picking another issue and coming back works the date out again.
TEST_F(WorkbenchWindowTest, TheOpenIssueShowsTheDayAfterTheNewestDraw) {
  ASSERT_TRUE(db_.Exec({"UPDATE Issue_3D SET R_Time='2024-01-02 20:30:00' WHERE Issue=2024002",
                        "INSERT INTO Issue_3D(Issue, Result) VALUES(2024004, '')"}));
  TKelto3DMianFrm& w = Open();
  SelectionPanel* s = w.selection_panel();
  EXPECT_EQ(s->issue_box()->currentText(), "2024004");
  EXPECT_EQ(s->draw_time()->text(), QStringLiteral("开奖时间:2024年01月04日"));
  Choose(s->issue_box(), "2024002");
  EXPECT_EQ(s->draw_time()->text(), QStringLiteral("开奖时间:2024年01月02日"));
  Choose(s->issue_box(), "2024004");
  EXPECT_EQ(s->draw_time()->text(), QStringLiteral("开奖时间:2024年01月04日"))
      << "not the date of the issue picked before";
}

// ~Temp.ksx names the drawn 2024002 while the open 2024004 exists. The first activation moves the
// choice to 2024004, keeps the other settings, writes the new issue back into the file, and names
// both issues on the status line.
TEST_F(WorkbenchWindowTest, ARestartOnADrawnIssueMovesToTheOpenIssueAndKeepsTheRest) {
  ASSERT_TRUE(db_.Exec({"INSERT INTO Issue_3D(Issue, Result) VALUES(2024004, '')"}));
  const fs::path temp = db_.dir() / "~Temp.ksx";
  ASSERT_TRUE(text::WriteTextFile(temp, {"[投注信息]", "投注期号=2024002", "[投注号码]",
                                         "第一位(百)=135", "[过滤]", "合值过滤=K|和尾值:1"}));
  TKelto3DMianFrm& w = Open();
  Activate();
  EXPECT_EQ(w.selection().issue(), "2024004");
  EXPECT_EQ(w.selection_panel()->issue_box()->currentText(), "2024004");
  EXPECT_EQ(w.selection().selection(Position::kHundreds), "135");
  EXPECT_EQ(w.panel().row(kSummValueRow).conditions, "K|和尾值:1");
  const std::string status = w.status_bar()->currentMessage().toStdString();
  EXPECT_NE(status.find("2024002"), std::string::npos) << status;
  EXPECT_NE(status.find("2024004"), std::string::npos) << status;
  std::vector<std::string> lines;
  ASSERT_TRUE(text::ReadTextFile(temp, lines));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "投注期号=2024004"), lines.end());

  // Later a drawn issue is the user's pick: the return from a module window keeps it.
  Choose(w.selection_panel()->issue_box(), QStringLiteral("2024002"));
  ShowTab(2);
  // An editor call that posts a message without handing over any text, used here only so the
  // window returns from a module.
  ScriptEditor("NoHandOver", "", false);
  QTest::mouseClick(w.filter_tabs()->row(kSummValueRow).settings, Qt::LeftButton);
  Deliver();
  Activate();
  // The drawn issue picked after start is not moved to the open one again when the editor returns.
  EXPECT_EQ(w.selection().issue(), "2024002");
  EXPECT_TRUE(prompter_.prompts().empty());
}

TEST_F(WorkbenchWindowTest, TypicalRequestDigitsBetRowOnFilterAndRestore) {
  TKelto3DMianFrm& w = Open();
  SelectionPanel* s = w.selection_panel();
  // Clicking 2 before 1 still gives "12": the picks are kept in digit order.
  QTest::mouseClick(s->digit_button(Position::kHundreds, 2), Qt::LeftButton);
  QTest::mouseClick(s->digit_button(Position::kHundreds, 1), Qt::LeftButton);
  // Hundreds 1 and 2, every tens digit and units 5 make 2 × 10 × 1 = 20 bets, from 105 to 295, for
  // an amount of 40 at two per bet.
  Choose(s->quick_select(Position::kTens), QStringLiteral("全选"));
  QTest::mouseClick(s->digit_button(Position::kUnits, 5), Qt::LeftButton);
  EXPECT_EQ(s->selection_field(Position::kHundreds)->text(), "12");
  EXPECT_EQ(s->selection_field(Position::kTens)->text(), "0123456789");
  QPushButton* one = s->digit_button(Position::kHundreds, 1);
  QPushButton* three = s->digit_button(Position::kHundreds, 3);
  EXPECT_TRUE(one->font().bold());
  EXPECT_TRUE(one->styleSheet().contains("red"));
  EXPECT_FALSE(three->font().bold());
  EXPECT_FALSE(three->styleSheet().contains("red"));

  // F5 and the other shortcuts reach the window only while it is active.
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w, Qt::Key_F5);
  const std::vector<std::string> generated = GridBets();
  ASSERT_EQ(generated.size(), 20u);
  EXPECT_EQ(generated.front(), "105");
  EXPECT_EQ(generated.back(), "295");
  // Freshly generated rows are numbered with a leading space.
  EXPECT_EQ(w.bet_grid()->table()->item(0, 0)->text(), " 1");
  EXPECT_EQ(s->count_field()->text(), "20");
  EXPECT_EQ(s->amount_field()->text(), "40");
  EXPECT_TRUE(w.filter_button()->isEnabled());
  EXPECT_TRUE(w.bet_grid()->to_group_six()->isEnabled());
  // Generation writes ~Temp.ksx, so modules called later read this setup.
  EXPECT_TRUE(fs::exists(db_.dir() / "~Temp.ksx")) << "a generation commits the setup";

  // "和数值" between 10 and 15.
  const FilterTabs::RowWidgets& sum = w.filter_tabs()->row(kSumRow);
  QTest::mouseClick(sum.enable, Qt::LeftButton);
  EXPECT_TRUE(sum.from->isEnabled());
  Choose(sum.from, "10");
  Choose(sum.to, "15");
  QTest::keyClick(&w, Qt::Key_F6);

  // The expected list is worked out here from digit sums: 145 (sum 10) stays, while 105 (sum 6)
  // and 295 (sum 16) go.
  std::vector<std::string> expected;
  for (const std::string& bet : generated) {
    const int digit_sum = (bet[0] - '0') + (bet[1] - '0') + (bet[2] - '0');
    if (digit_sum >= 10 && digit_sum <= 15) expected.push_back(bet);
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(GridBets(), expected);
  EXPECT_EQ(s->count_field()->text(), QString::number(expected.size()));
  EXPECT_EQ(s->amount_field()->text(), QString::number(2 * expected.size()));
  // The filtered list is numbered with the leading space; once restored, the same row shows "2"
  // without it.
  EXPECT_EQ(w.bet_grid()->table()->item(1, 0)->text(), " 2");

  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);  // "过滤恢复"
  EXPECT_EQ(GridBets(), generated);
  EXPECT_EQ(w.bet_grid()->table()->item(1, 0)->text(), "2");
  EXPECT_TRUE(prompter_.prompts().empty());
}

// Picks 1 and 2 for the hundreds, every tens digit and 5 for the units, and makes the 20 bets.
std::vector<std::string> GenerateTwenty(TKelto3DMianFrm& w) {
  SelectionPanel* s = w.selection_panel();
  QTest::mouseClick(s->digit_button(Position::kHundreds, 1), Qt::LeftButton);
  QTest::mouseClick(s->digit_button(Position::kHundreds, 2), Qt::LeftButton);
  Choose(s->quick_select(Position::kTens), QStringLiteral("全选"));
  QTest::mouseClick(s->digit_button(Position::kUnits, 5), Qt::LeftButton);
  w.Generate();
  // The bets as the selection holds them, not as read back from the grid.
  return w.selection().bets();
}

// Generation commits the setup with every row off. The sum row is then set to end at 10 and the
// sum-value row switched on, neither committed, before the editor confirms. After the message and
// the reload, the panel keeps these uncommitted changes.
TEST_F(WorkbenchWindowTest, PanelChangesSurviveAModuleCallAndItsReload) {
  TKelto3DMianFrm& w = Open();
  GenerateTwenty(w);  // commits the setup with every row off
  const FilterTabs::RowWidgets& sum = w.filter_tabs()->row(kSumRow);
  QTest::mouseClick(sum.enable, Qt::LeftButton);
  Choose(sum.to, "10");
  ShowTab(2);
  const FilterTabs::RowWidgets& tails = w.filter_tabs()->row(kSummValueRow);
  QTest::mouseClick(tails.enable, Qt::LeftButton);
  ScriptEditor("SummValue", "K|和尾值:1,3", true);  // confirmed without a change
  QTest::mouseClick(tails.settings, Qt::LeftButton);
  Deliver();
  Activate();
  EXPECT_TRUE(w.panel().row(kSumRow).on);
  EXPECT_EQ(w.panel().row(kSumRow).to, 10)
      << "the range set before the call, not the committed one";
  EXPECT_EQ(sum.to->currentText(), "10");
  EXPECT_EQ(w.panel().row(kSummValueRow).conditions, "K|和尾值:1,3");
}

TEST_F(WorkbenchWindowTest, AReversedRangeStopsTheRunWithTheListAsItWas) {
  TKelto3DMianFrm& w = Open();
  const std::vector<std::string> generated = GenerateTwenty(w);
  const FilterTabs::RowWidgets& sum = w.filter_tabs()->row(kSumRow);
  QTest::mouseClick(sum.enable, Qt::LeftButton);
  // From 25 to 20 is reversed, and both lists are marked at once, before any run.
  Choose(sum.from, "25");
  Choose(sum.to, "20");
  EXPECT_TRUE(sum.from->property("reversed").toBool()) << "the lists show the mistake";
  EXPECT_TRUE(sum.to->styleSheet().contains("#c00000"));
  // The run is refused with one prompt naming the row; the list stays and no undo step is
  // recorded.
  w.Filter();
  EXPECT_EQ(GridBets(), generated);
  EXPECT_EQ(w.selection().undo_steps(), 0u) << "no run took place";
  ASSERT_EQ(prompter_.prompts().size(), 1u);
  EXPECT_EQ(prompter_.prompts()[0].text, "和数值选项错误，左边数值不能大于右边数值！");
  // 15 to 20 is in order again, and both marks go.
  Choose(sum.from, "15");
  EXPECT_FALSE(sum.from->property("reversed").toBool());
  EXPECT_TRUE(sum.to->styleSheet().isEmpty());
}

TEST_F(WorkbenchWindowTest, TheBetListsHistoryStepsBackPastAnEmptyingRun) {
  TKelto3DMianFrm& w = Open();
  const std::vector<std::string> generated = GenerateTwenty(w);
  const FilterTabs::RowWidgets& sum = w.filter_tabs()->row(kSumRow);
  QTest::mouseClick(sum.enable, Qt::LeftButton);
  // 10 to 12 keeps only part of the 20, whose sums run from 6 (105) to 16 (295).
  Choose(sum.from, "10");
  Choose(sum.to, "12");
  w.Filter();
  const std::vector<std::string> narrowed = GridBets();
  ASSERT_FALSE(narrowed.empty());
  ASSERT_LT(narrowed.size(), generated.size());
  // The status line gives the count before and after, and names the row that removed the most
  // bets.
  EXPECT_TRUE(w.status_bar()->currentMessage().contains(
      QStringLiteral("20 注 → %1 注").arg(narrowed.size())));
  EXPECT_TRUE(w.status_bar()->currentMessage().contains(QStringLiteral("滤除最多：和数值")));

  // 0 to 1 lies below the smallest sum, 6, so every bet goes. No question is asked, and the status
  // line names the row.
  Choose(sum.from, "0");
  Choose(sum.to, "1");
  w.Filter();  // removes every bet, asking nothing
  EXPECT_TRUE(w.selection().bets().empty());
  EXPECT_TRUE(prompter_.prompts().empty());
  EXPECT_TRUE(w.status_bar()->currentMessage().startsWith(QStringLiteral("过滤后没有剩余号码")));
  EXPECT_TRUE(w.status_bar()->currentMessage().contains(QStringLiteral("和数值")));
  w.Filter();  // filtering the emptied list loses nothing: an empty list is no step
  // Restore counts two steps, the narrowing and the emptying; the third run added none.
  EXPECT_EQ(w.FindAction(QStringLiteral("过滤恢复"))->text(), QStringLiteral("过滤恢复（2步）"));

  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // The first Ctrl+Z undoes the emptying and the second the narrowing. Ctrl+Y then redoes the
  // narrowing, leaving one redo step.
  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(GridBets(), narrowed);
  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(GridBets(), generated);
  QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(GridBets(), narrowed);
  EXPECT_EQ(w.FindAction(QStringLiteral("过滤重做"))->text(), QStringLiteral("过滤重做（1步）"));
  EXPECT_TRUE(prompter_.prompts().empty());
}

TEST_F(WorkbenchWindowTest, TheTypicalRequestWorksFromTheKeyboard) {
  TKelto3DMianFrm& w = Open();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  SelectionPanel* s = w.selection_panel();
  // Each control must be reachable by Tab and answer Space, the way a keyboard user reaches it.
  auto press = [](QWidget* control) {
    ASSERT_NE(control->focusPolicy() & Qt::TabFocus, 0) << "reachable with Tab";
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Space);
  };
  press(s->digit_button(Position::kHundreds, 4));
  press(s->digit_button(Position::kTens, 5));
  press(s->digit_button(Position::kTens, 6));
  // Hundreds 4, tens 5 and 6, and units 0 give 450 and 460.
  press(s->digit_button(Position::kUnits, 0));
  QTest::keyClick(&w, Qt::Key_F5);
  EXPECT_EQ(GridBets(), (std::vector<std::string>{"450", "460"}));

  press(w.filter_tabs()->row(kSumRow).enable);
  QComboBox* to = w.filter_tabs()->row(kSumRow).to;
  to->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 18; ++i) QTest::keyClick(to, Qt::Key_Up);  // 27 down to 9
  // An upper bound of 9 keeps 450 (sum 9) and drops 460 (sum 10).
  EXPECT_EQ(w.panel().row(kSumRow).to, 9);
  QTest::keyClick(&w, Qt::Key_F6);
  EXPECT_EQ(GridBets(), std::vector<std::string>{"450"});
}

TEST_F(WorkbenchWindowTest, GenerationRefusalsAndConversionsShowInTheWindow) {
  TKelto3DMianFrm& w = Open();
  SelectionPanel* s = w.selection_panel();
  // With nothing picked, generation refuses and names the first position.
  w.Generate();
  ASSERT_EQ(prompter_.texts(), std::vector<std::string>{"请选择百位数！"});

  for (Position p : {Position::kHundreds, Position::kTens, Position::kUnits}) {
    QTest::mouseClick(s->digit_button(p, 1), Qt::LeftButton);
    QTest::mouseClick(s->digit_button(p, 2), Qt::LeftButton);
  }
  // Each position has 1 and 2. 组3单投 keeps the bets with one digit twice, 112 and 122, and the
  // toggle offers to turn them into direct bets.
  QTest::mouseClick(s->group_radio(), Qt::LeftButton);
  EXPECT_EQ(s->bet_type_field()->text(), QStringLiteral("组合投注"));
  Choose(s->group_type(), QStringLiteral("组3单投"));
  QTest::mouseClick(s->generate_button(), Qt::LeftButton);
  EXPECT_EQ(GridBets(), (std::vector<std::string>{"112", "122"}));
  EXPECT_EQ(w.bet_grid()->toggle()->text(), QStringLiteral("转成直选"));
  EXPECT_FALSE(w.bet_grid()->to_group_three()->isEnabled());

  // Direct betting turns each bet into its three orderings, six bets in all, and the direct radio
  // comes on.
  QTest::mouseClick(w.bet_grid()->toggle(), Qt::LeftButton);
  EXPECT_EQ(GridBets(), (std::vector<std::string>{"112", "121", "122", "211", "212", "221"}));
  EXPECT_TRUE(s->direct_radio()->isChecked());
  // None of the six has three different digits, so converting to group-six only prompts and the
  // list stays.
  QTest::mouseClick(w.bet_grid()->to_group_six(), Qt::LeftButton);
  EXPECT_EQ(prompter_.texts().back(), "投注结果中没有组六码！");
  EXPECT_EQ(GridBets().size(), 6u);
}

// "历史开奖" on asks for the progress dialog of sBusyFilter; the run steps it and it goes away at
// the end.
TEST_F(WorkbenchWindowTest, HeavyRowsRunUnderTheProgressDialog) {
  // sBusyFilter is linked for this test only; the other tests run without it.
  fs::create_symlink(KELTO_APP_DIR "/Bin/Forms/sBusyFilter.so",
                     db_.dir() / "Bin" / "Forms" / "sBusyFilter.so");
  TKelto3DMianFrm& w = Open();
  for (Position p : {Position::kHundreds, Position::kTens, Position::kUnits}) {
    // 全选 in all three positions makes 10 × 10 × 10 = 1000 bets.
    Choose(w.selection_panel()->quick_select(p), QStringLiteral("全选"));
  }
  w.Generate();
  ASSERT_EQ(w.selection().bet_list().count(), 1000u);

  // Counts Show events of any progress dialog in the application; it returns false, so no event is
  // stopped.
  class ProgressWatch : public QObject {
   public:
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched)) ++shown;
      return false;
    }
    int shown = 0;
  } watch;
  qApp->installEventFilter(&watch);
  QTest::mouseClick(w.filter_tabs()->row(kHistoryRow).enable, Qt::LeftButton);
  QTest::mouseClick(w.filter_tabs()->row(kSumRow).enable, Qt::LeftButton);
  // Starting the sum range at 27 leaves only 999, the one bet whose digits reach 27.
  Choose(w.filter_tabs()->row(kSumRow).from, "27");
  w.Filter();
  Deliver();
  qApp->removeEventFilter(&watch);

  // The dialog is shown exactly once for the whole run, and none is left visible afterwards.
  EXPECT_EQ(watch.shown, 1);
  EXPECT_EQ(GridBets(), std::vector<std::string>{"999"});
  for (QWidget* top : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(qobject_cast<QProgressDialog*>(top) && top->isVisible());
  }
}

TEST_F(WorkbenchWindowTest, EditorHandOverCancelAndNullReachTheRow) {
  TKelto3DMianFrm& w = Open();
  ShowTab(2);
  const FilterTabs::RowWidgets& row = w.filter_tabs()->row(kSummValueRow);
  // The settings button works only once the row is on.
  EXPECT_FALSE(row.settings->isEnabled());
  QTest::mouseClick(row.enable, Qt::LeftButton);
  ASSERT_TRUE(row.settings->isEnabled());

  ScriptEditor("SummValue", "E|0-1\r\nK|和尾值:1,3", true);
  // The count taken before the click shows that the click ran the editor exactly once.
  const int calls = EditorCalls();
  QTest::mouseClick(row.settings, Qt::LeftButton);
  EXPECT_EQ(EditorCalls(), calls + 1);
  Deliver();
  // The row keeps the handed-over text with its CR LF, while the text box shows plain line breaks.
  EXPECT_EQ(w.panel().row(kSummValueRow).conditions, "E|0-1\r\nK|和尾值:1,3");
  EXPECT_EQ(row.text->toPlainText(), QStringLiteral("E|0-1\nK|和尾值:1,3"));
  EXPECT_TRUE(row.text->isEnabled());

  // Closed without a new hand-over: the row keeps its text and stays on.
  ScriptEditor("SummValueCancel", "", false);
  QTest::mouseClick(row.settings, Qt::LeftButton);
  Deliver();
  EXPECT_TRUE(row.enable->isChecked());
  EXPECT_TRUE(row.settings->isEnabled());
  EXPECT_EQ(row.text->toPlainText(), QStringLiteral("E|0-1\nK|和尾值:1,3"));

  // The Null message empties the row and turns it and its controls off.
  ScriptEditor("SummValueNull", "", false);
  QTest::mouseClick(row.settings, Qt::LeftButton);
  Deliver();
  EXPECT_FALSE(row.enable->isChecked());
  EXPECT_FALSE(row.settings->isEnabled());
  EXPECT_FALSE(row.text->isEnabled());
  EXPECT_TRUE(row.text->toPlainText().isEmpty());

  // Cancel on an empty row switches it off, and the return to the window, which reloads ~Temp.ksx
  // (the row was committed on before the call), leaves it off, whichever comes first.
  for (const bool reload_first : {false, true}) {
    SCOPED_TRACE(reload_first ? "reload first" : "message first");
    // The row is switched on again with empty text before each Cancel. The loop checks both orders
    // of the Cancel message and the ~Temp.ksx reload.
    QTest::mouseClick(row.enable, Qt::LeftButton);
    ASSERT_TRUE(row.enable->isChecked());
    ScriptEditor("SummValueCancel", "", false);
    QTest::mouseClick(row.settings, Qt::LeftButton);
    if (reload_first) Activate();
    Deliver();
    Activate();
    EXPECT_FALSE(row.enable->isChecked());
    EXPECT_FALSE(row.settings->isEnabled());
    EXPECT_FALSE(w.panel().row(kSummValueRow).on);
  }

  // A message with id 0 is no message.
  QApplication::postEvent(qApp, new messages::RegisteredMessageEvent(0));
  // The message with id 0 changes nothing and prompts nothing.
  Deliver();
  EXPECT_FALSE(row.enable->isChecked());
  EXPECT_TRUE(prompter_.prompts().empty());
}

TEST_F(WorkbenchWindowTest, MissingEditorModulesChangeNothingAndSayWhichFileIsMissing) {
  TKelto3DMianFrm& w = Open();
  const int calls = EditorCalls();
  ShowTab(2);
  // Each case gives the status line it must show: a module without the entry, or no module at all.
  // The row stays on with empty text.
  const struct {
    int row;
    const char* said;
  } cases[] = {
      {kOddEvenRow, "模块 Bin/Forms/sParity.so 中没有入口 GetOddEvFrmClass：此功能未安装。"},
      {kBigSmallRow, "没有找到模块 Bin/Forms/sMagnitude.so：此功能未安装。"},
  };
  for (const auto& c : cases) {
    const FilterTabs::RowWidgets& row = w.filter_tabs()->row(c.row);
    QTest::mouseClick(row.enable, Qt::LeftButton);
    // Cleared so that the message checked is the one from this click.
    w.status_bar()->clearMessage();
    QTest::mouseClick(row.settings, Qt::LeftButton);
    Deliver();
    EXPECT_TRUE(row.enable->isChecked());
    EXPECT_TRUE(row.text->toPlainText().isEmpty());
    EXPECT_EQ(w.status_bar()->currentMessage(), QString::fromUtf8(c.said));
  }
  // Neither row reached the test editor.
  EXPECT_EQ(EditorCalls(), calls);
  EXPECT_TRUE(prompter_.prompts().empty());
}

TEST_F(WorkbenchWindowTest, AnErrorInsideAnEditorIsShownNamingTheModule) {
  TKelto3DMianFrm& w = Open();
  ShowTab(2);
  const FilterTabs::RowWidgets& row = w.filter_tabs()->row(kSummValueRow);
  QTest::mouseClick(row.enable, Qt::LeftButton);
  void* lib = dlopen(KELTO_FAKE_EDITOR, RTLD_NOW);
  ASSERT_TRUE(lib);
  auto* fail = reinterpret_cast<void (*)(const char*)>(dlsym(lib, "FakeEditorScriptError"));
  ASSERT_TRUE(fail);
  // The editor's next call throws with this text.
  fail("条件文件已损坏");
  QTest::mouseClick(row.settings, Qt::LeftButton);
  Deliver();
  // The error is shown once, titled with the module name, with an error icon and an OK button.
  EXPECT_EQ(
      prompter_.prompts(),
      (std::vector<Prompt>{{"条件文件已损坏", "sTotals", PromptIcon::kError, PromptButtons::kOk}}));

  // The workbench stays up and the module works on its next call.
  ScriptEditor("SummValue", "K|和尾值:2", true);
  QTest::mouseClick(row.settings, Qt::LeftButton);
  Deliver();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.panel().row(kSummValueRow).conditions, "K|和尾值:2");
  EXPECT_EQ(prompter_.prompts().size(), 1u);
}

TEST_F(WorkbenchWindowTest, GuideStepsThroughSetState) {
  TKelto3DMianFrm& w = Open();
  FilterTabs* tabs = w.filter_tabs();

  // "ToFir" opens the first guide module, which answers with "SetState" and step 1.
  messages::Post(nullptr, messages::Register("ToFir"));
  Deliver();
  // The first guide step's payload switches the sum row on with 10 to 20 and its tolerance, and
  // sets the AC row to 2 to 3.
  EXPECT_TRUE(tabs->row(kSumRow).enable->isChecked());
  EXPECT_EQ(tabs->row(kSumRow).from->currentText(), "10");
  EXPECT_EQ(tabs->row(kSumRow).to->currentText(), "20");
  EXPECT_TRUE(tabs->row(kSumRow).from->isEnabled());
  EXPECT_TRUE(tabs->row(kSumRow).tolerance->isChecked());
  EXPECT_EQ(tabs->row(kAcRow).from->currentText(), "2");
  EXPECT_EQ(tabs->row(kAcRow).to->currentText(), "3");

  // The second step sets the kill-hundreds row: 0 and 9 checked, the other digits still clickable,
  // tolerance on.
  WriteGuideMap("过滤向导第二步：杀号过滤", "杀号过滤=杀百位:09;&杀百位|");
  messages::Post(nullptr, messages::Register("SetState"));
  Deliver();
  const FilterTabs::RowWidgets& kill = tabs->row(kKillHundredsRow);
  EXPECT_TRUE(kill.enable->isChecked());
  EXPECT_TRUE(kill.digits[0]->isChecked() && kill.digits[9]->isChecked());
  EXPECT_FALSE(kill.digits[5]->isChecked());
  EXPECT_TRUE(kill.digits[5]->isEnabled());
  EXPECT_TRUE(kill.tolerance->isChecked() && kill.tolerance->isEnabled());

  // A tag naming no guide step is ignored: 5 stays unchecked and 0 stays checked.
  WriteGuideMap("别的向导", "杀号过滤=杀百位:5;&");
  messages::Post(nullptr, messages::Register("SetState"));
  Deliver();
  EXPECT_FALSE(kill.digits[5]->isChecked());
  EXPECT_TRUE(kill.digits[0]->isChecked());
}

TEST_F(WorkbenchWindowTest, ActivationShowsTheVersionOnceAndReloadsTheTemporaryFile) {
  TKelto3DMianFrm& w = Open();
  ASSERT_TRUE(text::WriteTextFile(db_.dir() / "~Temp.ksx",
                                  {"[投注信息]", "投注期号=2024002", "[投注号码]", "第一位(百)=135",
                                   "[过滤]", "合值过滤=E|0-1;K|和尾值:1;"}));
  Activate();
  // The first activation puts the version from SoftInfo.xml into the title.
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Kelto排列三Zerran 9.9.9 - 排列三"));
  SelectionPanel* s = w.selection_panel();
  EXPECT_EQ(s->selection_field(Position::kHundreds)->text(), "135");
  EXPECT_TRUE(s->digit_button(Position::kHundreds, 5)->font().bold());
  EXPECT_EQ(s->issue_box()->currentText(), "2024002");
  const FilterTabs::RowWidgets& row = w.filter_tabs()->row(kSummValueRow);
  EXPECT_TRUE(row.enable->isChecked());
  // The ";"-joined conditions come back as lines, with the trailing ";" dropped.
  EXPECT_EQ(row.text->toPlainText(), QStringLiteral("E|0-1\nK|和尾值:1"));

  // The window's own message boxes and file dialogs also activate it when they close; that must not
  // throw away picks made since the last commit.
  ASSERT_TRUE(text::WriteTextFile(db_.dir() / "~Temp.ksx", {"[投注信息]", "第一位(百)=79"}));
  Activate();
  EXPECT_EQ(s->selection_field(Position::kHundreds)->text(), "135");

  // An editor wrote the file while its window was up and closed without any of its messages (the
  // relation editor's exit); the return to the workbench picks it up, on top of the setup committed
  // before the call.
  ShowTab(2);
  // The editor writes "合值过滤=K|和尾值:7" into ~Temp.ksx and posts a message the row does not take. The
  // text therefore reaches the row only through the reload.
  ScriptEditor("NoHandOver", "K|和尾值:7", false);
  QTest::mouseClick(row.settings, Qt::LeftButton);
  Deliver();
  Activate();
  // The version stays in the title once; it is not added again.
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Kelto排列三Zerran 9.9.9 - 排列三"));
  EXPECT_EQ(row.text->toPlainText(), QStringLiteral("K|和尾值:7"));
  EXPECT_EQ(s->selection_field(Position::kHundreds)->text(), "135");
  EXPECT_TRUE(prompter_.prompts().empty());
}

TEST_F(WorkbenchWindowTest, SettingsFilesAreChosenThroughTheFileDialogs) {
  TKelto3DMianFrm& w = Open();
  const std::string schemas = (db_.dir() / "Schemas").string();
  const fs::path saved = db_.dir() / "Schemas" / "mine.ksx";
  fs::create_directories(saved.parent_path());
  w.selection().SetSelection(Position::kHundreds, "135");
  files_.Script(saved.string());
  w.FindAction(QStringLiteral("保存投注设置"))->trigger();
  ASSERT_EQ(files_.requests().size(), 1u);
  // The save dialog starts in Schemas and offers a name built from the chosen issue, 2024003.
  EXPECT_EQ(files_.requests()[0],
            (FileDialogRequest{FileDialogKind::kSave, "", schemas, "2024003投注设置.ksx",
                               "(设置文件).ksx (*.ksx)", ""}));
  std::vector<std::string> lines;
  ASSERT_TRUE(text::ReadTextFile(saved, lines));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "第一位(百)=135"), lines.end());

  // A cancelled open dialog changes nothing: the digits, a row and its condition stay.
  w.selection().SetSelection(Position::kHundreds, "79");
  ShowTab(2);
  const FilterTabs::RowWidgets& tails = w.filter_tabs()->row(kSummValueRow);
  QTest::mouseClick(tails.enable, Qt::LeftButton);
  ScriptEditor("SummValue", "K|和尾值:4", true);
  QTest::mouseClick(tails.settings, Qt::LeftButton);
  Deliver();
  ASSERT_TRUE(tails.text->isEnabled());
  const std::vector<std::string> setup = BuildSettingsLines(w.selection(), w.panel());
  // No answer is scripted, so this open dialog counts as cancelled. The setup lines are compared
  // before and after.
  w.FindAction(QStringLiteral("调出投注设置"))->trigger();
  EXPECT_EQ(files_.requests().back().kind, FileDialogKind::kOpen);
  EXPECT_EQ(files_.requests().back().start_dir, schemas);
  EXPECT_EQ(BuildSettingsLines(w.selection(), w.panel()), setup);
  EXPECT_EQ(w.selection_panel()->selection_field(Position::kHundreds)->text(), "79");
  EXPECT_TRUE(tails.enable->isChecked());
  EXPECT_TRUE(tails.text->isEnabled());
  EXPECT_EQ(tails.text->toPlainText(), QStringLiteral("K|和尾值:4"));

  files_.Script(saved.string());
  w.FindAction(QStringLiteral("调出投注设置"))->trigger();
  // With an answer, the saved file's 135 replaces 79.
  EXPECT_EQ(w.selection_panel()->selection_field(Position::kHundreds)->text(), "135");
  EXPECT_EQ(files_.unanswered(), 1);
  EXPECT_TRUE(prompter_.prompts().empty());
}

// Refused files must leave the issue, digits, rows, tolerance and ~Temp.ksx exactly as they were,
// each case showing one warning.
TEST_F(WorkbenchWindowTest, AFileThatIsNoSettingsFileIsRefusedAndTheSetupStays) {
  TKelto3DMianFrm& w = Open();
  SelectionPanel* s = w.selection_panel();
  Choose(s->issue_box(), QStringLiteral("2024002"));
  ASSERT_EQ(w.selection().issue(), "2024002");
  w.selection().SetSelection(Position::kHundreds, "135");
  const FilterTabs::RowWidgets& sum = w.filter_tabs()->row(kSumRow);
  QTest::mouseClick(sum.enable, Qt::LeftButton);
  Choose(sum.from, QStringLiteral("10"));
  // Tolerance and a total range are set so the unchanged-setup check covers them too.
  w.panel().SetTotalTolerance(true);
  w.panel().SetTotalRange(1, 3);
  ShowTab(2);
  const FilterTabs::RowWidgets& tails = w.filter_tabs()->row(kSummValueRow);
  QTest::mouseClick(tails.enable, Qt::LeftButton);
  const std::vector<std::string> setup = BuildSettingsLines(w.selection(), w.panel());
  ASSERT_TRUE(w.panel().row(kSumRow).on);
  const fs::path temp = db_.dir() / "~Temp.ksx";
  // Written so that any write to ~Temp.ksx during a refused open would show.
  ASSERT_TRUE(text::WriteTextFile(temp, {"[投注信息]", "第一位(百)=7"}));

  // Keys without any section: a note, or a settings file saved as UTF-8 and read as GBK.
  const fs::path note = db_.dir() / "note.ksx";
  ASSERT_TRUE(text::WriteTextFile(note, {"第一位(百)=0", "总容错=N"}));
  const fs::path folder = db_.dir() / "folder.ksx";
  fs::create_directories(folder);
  // A note without any section, and a folder that cannot be read as a file.
  const struct {
    fs::path file;
    std::string message;
  } cases[] = {{note, "不是投注设置文件：文件中没有任何设置段。"}, {folder, "无法读取设置文件"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    prompter_.Clear();
    files_.Script(c.file.string());
    w.FindAction(QStringLiteral("调出投注设置"))->trigger();
    ASSERT_EQ(prompter_.prompts().size(), 1u);
    EXPECT_TRUE(prompter_.texts()[0].starts_with(c.message)) << prompter_.texts()[0];
    EXPECT_EQ(prompter_.prompts()[0].title, kSystemTitle);
    EXPECT_EQ(prompter_.prompts()[0].icon, PromptIcon::kWarning);
    // Nothing changed, on the screen either.
    EXPECT_EQ(w.selection().issue(), "2024002");
    EXPECT_EQ(s->issue_box()->currentText(), "2024002");
    EXPECT_EQ(s->selection_field(Position::kHundreds)->text(), "135");
    EXPECT_EQ(BuildSettingsLines(w.selection(), w.panel()), setup);
    EXPECT_TRUE(sum.enable->isChecked());
    EXPECT_EQ(sum.from->currentText(), "10");
    EXPECT_TRUE(tails.enable->isChecked());
    EXPECT_TRUE(tails.settings->isEnabled());
    std::vector<std::string> lines;
    ASSERT_TRUE(text::ReadTextFile(temp, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"[投注信息]", "第一位(百)=7"}));
  }

  // A settings file still replaces the setup, from the reset state.
  prompter_.Clear();
  const fs::path good = db_.dir() / "good.ksx";
  ASSERT_TRUE(text::WriteTextFile(good, {"[投注号码]", "第二位(十)=4"}));
  files_.Script(good.string());
  w.FindAction(QStringLiteral("调出投注设置"))->trigger();
  EXPECT_TRUE(prompter_.prompts().empty());
  // A loaded file starts from the reset state: hundreds empty, the issue back to the newest
  // 2024003, the sum row and the total off.
  EXPECT_EQ(s->selection_field(Position::kHundreds)->text(), "");
  EXPECT_EQ(s->selection_field(Position::kTens)->text(), "4");
  EXPECT_EQ(w.selection().issue(), "2024003");
  EXPECT_FALSE(sum.enable->isChecked());
  EXPECT_FALSE(w.panel().total().on);
}

TEST_F(WorkbenchWindowTest, AMissingVersionFileIsReportedAndSkipsThatReload) {
  fs::remove(db_.dir() / "Data" / "SoftInfo.xml");
  TKelto3DMianFrm& w = Open();
  ASSERT_TRUE(text::WriteTextFile(db_.dir() / "~Temp.ksx", {"[投注信息]", "第一位(百)=135"}));
  Activate();
  // Without SoftInfo.xml, the first activation shows one error prompt, keeps the title without a
  // version, and does not reload ~Temp.ksx. The next activation does reload it.
  ASSERT_EQ(prompter_.prompts().size(), 1u);
  EXPECT_EQ(prompter_.prompts()[0].icon, PromptIcon::kError);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Kelto排列三Zerran - 排列三"));
  EXPECT_EQ(w.selection().selection(Position::kHundreds), "");
  Activate();
  EXPECT_EQ(w.selection().selection(Position::kHundreds), "135");
}

TEST_F(WorkbenchWindowTest, PrizeQueryRefusesAnEmptyListAndClosingPostsCancel) {
  TKelto3DMianFrm& w = Open();
  QAction* prize = w.FindAction(QStringLiteral("中奖查询"));
  ASSERT_TRUE(prize);
  EXPECT_EQ(prize->shortcut(), QKeySequence(Qt::Key_F3));
  prize->trigger();
  // An empty list is refused with one prompt under the system title.
  ASSERT_EQ(prompter_.texts(), std::vector<std::string>{"没有投注结果"});
  EXPECT_EQ(prompter_.prompts()[0].title, kSystemTitle);

  // The counter is in place before close, so the posted Cancel is caught when it is delivered.
  MessageCounter cancel("Cancel");
  w.close();
  Deliver();
  EXPECT_EQ(cancel.count, 1);
}

TEST_F(WorkbenchWindowTest, MenusCarryTheirShortcutsAndEveryItemIsLive) {
  TKelto3DMianFrm& w = Open();
  const std::pair<const char*, QKeySequence> shortcuts[] = {
      {"投注", QKeySequence(Qt::Key_F5)},
      {"过滤", QKeySequence(Qt::Key_F6)},
      {"打印", QKeySequence(Qt::Key_F7)},
      {"帮助", QKeySequence(Qt::Key_F1)},
      {"过滤恢复", QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {"调出投注方案", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"保存投注方案", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"公司主页", QKeySequence(Qt::CTRL | Qt::Key_H)},
  };
  // Each captioned action must exist and carry its key; a missing one stops the test, naming it.
  for (const auto& [caption, keys] : shortcuts) {
    QAction* action = w.FindAction(QString::fromUtf8(caption));
    ASSERT_TRUE(action) << caption;
    EXPECT_EQ(action->shortcut(), keys) << caption;
  }
  // These items must already be enabled in the freshly opened window.
  for (const char* live : {"调出投注方案", "添加投注方案", "打印", "输出文本", "开奖数据下载"}) {
    EXPECT_TRUE(w.FindAction(QString::fromUtf8(live))->isEnabled()) << live;
  }
  EXPECT_TRUE(w.FindAction(QStringLiteral("调出投注设置"))->isEnabled());
}

TEST_F(WorkbenchWindowTest, TheFilterMenuItemRunsBeforeTheFirstGeneration) {
  TKelto3DMianFrm& w = Open();
  QAction* filter = w.FindAction(QStringLiteral("过滤"));
  ASSERT_TRUE(filter);
  // The button is off before the first generation, but the menu item is not.
  EXPECT_FALSE(w.filter_button()->isEnabled());
  ASSERT_TRUE(filter->isEnabled());
  filter->trigger();
  // The run took its (empty) pre-filter copy, so restoring now has nothing to bring back.
  EXPECT_TRUE(GridBets() == std::vector<std::string>{""});
  w.FindAction(QStringLiteral("过滤恢复"))->trigger();
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"没有数可恢复"});
}

// The module's export as the launcher calls it: the window runs modally, and closing it posts
// "Cancel".
TEST_F(WorkbenchWindowTest, TheModuleEntryRunsTheWindowAndPostsCancelWhenItCloses) {
  using Entry = void(HostApplication*);
  // The module export as the launcher calls it; the call runs the window modally and returns when
  // the window closes.
  Entry* entry =
      modules::FindEntryAs<Entry>(KELTO_APP_DIR "/Bin/Forms/KeltoMain.so", "GetMainFormClass");
  ASSERT_TRUE(entry);
  QString title;
  QTimer closer;
  closer.setInterval(20);
  int ticks = 0;
  // Closed once its first activation has put the version into the caption (or after two seconds).
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // Waits at most 100 ticks of 20 ms, about two seconds, for the version to reach the title,
    // then closes the window whatever the title shows.
    if (!modal || (!modal->windowTitle().contains("9.9.9") && ++ticks < 100)) return;
    title = modal->windowTitle();
    modal->close();
  });
  closer.start();
  MessageCounter cancel("Cancel");
  HostApplication host{qApp, nullptr, nullptr};
  entry(&host);
  closer.stop();
  Deliver();
  EXPECT_EQ(title, QStringLiteral("Kelto排列三Zerran 9.9.9 - 排列三"));
  // Closing posted exactly one Cancel.
  EXPECT_EQ(cancel.count, 1);
}

TEST(QtTranslations, FileDialogsAndStandardButtonsReadChinese) {
  // The translations must install. A non-native file dialog's cancel button and three standard
  // buttons must then read the Chinese texts.
  ASSERT_TRUE(InstallChineseTranslations(qApp));
  QFileDialog dialog(nullptr, QStringLiteral("调出设置"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  EXPECT_TRUE(buttons->button(QDialogButtonBox::Cancel)->text().contains(QStringLiteral("取消")));
  QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Open | QDialogButtonBox::Ok);
  EXPECT_TRUE(box.button(QDialogButtonBox::Save)->text().contains(QStringLiteral("保存")));
  EXPECT_TRUE(box.button(QDialogButtonBox::Open)->text().contains(QStringLiteral("打开")));
  EXPECT_TRUE(box.button(QDialogButtonBox::Ok)->text().contains(QStringLiteral("确定")));
}

// The window with its 32 rows, grid and pickers fits a 1366x768 screen; on smaller screens it
// scrolls instead of clipping or overlapping. With KELTO_SCREENSHOT set the window is also saved
// there as a picture (tools/screenshot.sh), and at 1024x700 and 1280x720 beside it.
TEST_F(WorkbenchWindowTest, FitsASmallScreen) {
  TKelto3DMianFrm& w = Open();
  // The larger of the minimum size hint and any set minimum is what the window can shrink to, and
  // it must fit 1024x600.
  const QSize hint = w.minimumSizeHint().expandedTo(w.minimumSize());
  EXPECT_LE(hint.width(), 1024);
  EXPECT_LE(hint.height(), 600);
  EXPECT_LE(w.width(), 1366) << "the size it opens with";
  EXPECT_LE(w.height(), 740);

  SelectionPanel* s = w.selection_panel();
  // Bets are generated and filtered so the grid and rows hold real content for the size checks and
  // the picture.
  for (int d : {1, 3, 5, 7})
    QTest::mouseClick(s->digit_button(Position::kHundreds, d), Qt::LeftButton);
  Choose(s->quick_select(Position::kTens), QStringLiteral("大数"));
  Choose(s->quick_select(Position::kUnits), QStringLiteral("0路"));
  w.Generate();
  QTest::mouseClick(w.filter_tabs()->row(kSumRow).enable, Qt::LeftButton);
  Choose(w.filter_tabs()->row(kSumRow).from, "8");
  Choose(w.filter_tabs()->row(kSumRow).to, "20");
  w.Filter();
  Deliver();
  const char* out = std::getenv("KELTO_SCREENSHOT");
  if (out) {
    ASSERT_TRUE(w.grab().save(QString::fromLocal8Bit(out)));
  }

  auto* scroll = w.findChild<QScrollArea*>("bodyScroll");
  ASSERT_NE(scroll, nullptr);
  // At each size, down to 800x600, the body keeps at least its minimum size hint, the scroll area
  // takes the shortfall, and the status bar stays visible.
  for (const QSize size : {QSize(1024, 700), QSize(1280, 720), QSize(800, 600)}) {
    w.resize(size);
    Deliver();
    // Below the body's natural size the scroll area takes the shortfall; nothing is squeezed.
    const QSize body = scroll->widget()->size();
    const QSize natural = scroll->widget()->minimumSizeHint();
    EXPECT_GE(body.width(), natural.width()) << size.width();
    EXPECT_GE(body.height(), natural.height()) << size.height();
    EXPECT_TRUE(w.status_bar()->isVisibleTo(&w));
    if (out && size != QSize(800, 600)) {
      // Pictures for the two larger sizes are saved beside the main one with the size before
      // ".png": out.png becomes out-1024x700.png.
      const QString name = QString::fromLocal8Bit(out).replace(
          QStringLiteral(".png"),
          QStringLiteral("-%1x%2.png").arg(size.width()).arg(size.height()));
      ASSERT_TRUE(w.grab().save(name));
    }
  }
}

}  // namespace
}  // namespace kelto
