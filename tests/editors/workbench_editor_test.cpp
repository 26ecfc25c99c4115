// The three editors opened from the workbench's "设置" buttons: the user composes and confirms, the
// row's condition field shows the hand-over, ~Temp.ksx carries it back on activation, and a filter
// run uses the rows.
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <fstream>
#include <functional>

#include "tests/editors/editor_dialog_fixture.h"
#include "tests/support/draw_database_fixture.h"
#include "tests/support/widget_test_helpers.h"
#include "workbench/selection/digit_pick.h"
#include "workbench/window/bet_grid.h"
#include "workbench/window/filter_tabs.h"
#include "workbench/window/main_window.h"
#include "workbench/window/selection_panel.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

constexpr int kSummValueRow = 18;     // "合值过滤"
constexpr int kRelationRow = 28;      // "关联过滤"
constexpr int kIntelligenceRow = 29;  // "智能过滤"
constexpr int kSumRow = 8;            // "和值过滤"
constexpr int kStraightRow = 27;      // "直选过滤"

template <typename W>
W* Find(QWidget* dialog, const char* name) {
  return testing::FindChild<W>(dialog, name);
}

class WorkbenchEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path folder = db_.dir();
    SetProgramFolderForTesting(folder);
    // Every draw has the digit sum 10, whichever of them is the previous draw of the issue.
    ASSERT_TRUE(db_.AddDraws({{2024001, "145"}, {2024002, "154"}, {2024003, "451"}}));
    std::ofstream(folder / "Data" / "SoftInfo.xml")
        << "<SoftInfo><Version>1.0.0</Version><MainSite/><ForumSite/><StatSite/></SoftInfo>";
    fs::create_directories(folder / "Bin" / "Forms");
    for (const char* module : {"sTotals", "sLinkage", "sSmartPick", "sAddUp", "sComboSieve"}) {
      const std::string file = std::string(module) + ".so";
      fs::create_symlink(fs::path(KELTO_APP_DIR) / "Bin" / "Forms" / file,
                         folder / "Bin" / "Forms" / file);
    }
  }
  void TearDown() override {
    window_.reset();
    SetProgramFolderForTesting({});
  }

  TKelto3DMianFrm& Open() {
    window_ = std::make_unique<TKelto3DMianFrm>(nullptr, &prompter_);
    window_->show();
    return *window_;
  }

  // Switches the row on (its tab shown first) and presses its "设置" button.
  void Edit(int index, std::function<void(QWidget*)> drive) {
    SwitchOn(index);
    const FilterTabs::RowWidgets& row = window_->filter_tabs()->row(index);
    testing::WhenModalShown(std::move(drive));
    QTest::mouseClick(row.settings, Qt::LeftButton);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  void SwitchOn(int index) {
    const FilterTabs::RowWidgets& row = window_->filter_tabs()->row(index);
    QTabWidget* tabs = window_->filter_tabs()->tabs();
    for (int t = 0; t < tabs->count() && !row.settings->isVisible(); ++t) tabs->setCurrentIndex(t);
    if (!row.enable->isChecked()) QTest::mouseClick(row.enable, Qt::LeftButton);
    ASSERT_TRUE(row.settings->isEnabled());
  }

  std::string RowText(int index) const {
    return window_->filter_tabs()->row(index).text->toPlainText().toStdString();
  }

  // Hundreds 1 and 2, every tens digit, units 5: the bets 105 ... 295.
  void GenerateTwentyBets() {
    SelectionPanel* s = window_->selection_panel();
    for (int d : {1, 2}) QTest::mouseClick(s->digit_button(Position::kHundreds, d), Qt::LeftButton);
    for (int d = 0; d < 10; ++d)
      QTest::mouseClick(s->digit_button(Position::kTens, d), Qt::LeftButton);
    QTest::mouseClick(s->digit_button(Position::kUnits, 5), Qt::LeftButton);
    window_->Generate();
    ASSERT_EQ(GridBets().size(), 20u);
  }

  Strings GridBets() const { return testing::ColumnTexts(window_->bet_grid()->table(), 1); }

  testing::TempDrawDatabase db_;
  ScriptedPrompter prompter_;
  std::unique_ptr<TKelto3DMianFrm> window_;
};

TEST_F(WorkbenchEditorTest, ConditionsComposedInTheEditorsFilterTheBets) {
  TKelto3DMianFrm& w = Open();
  SelectionPanel* s = w.selection_panel();
  // Hundreds 1 and 2, every tens digit, units 5: the bets 105 ... 295.
  for (int d : {1, 2}) QTest::mouseClick(s->digit_button(Position::kHundreds, d), Qt::LeftButton);
  for (int d = 0; d < 10; ++d)
    QTest::mouseClick(s->digit_button(Position::kTens, d), Qt::LeftButton);
  QTest::mouseClick(s->digit_button(Position::kUnits, 5), Qt::LeftButton);
  w.Generate();
  ASSERT_EQ(GridBets().size(), 20u);

  Edit(kSummValueRow, [](QWidget* dialog) {
    Find<QCheckBox>(dialog, "tail1")->click();
    Find<QCheckBox>(dialog, "tail3")->click();
    Find<QPushButton>(dialog, "addButton")->click();
    Find<QPushButton>(dialog, "confirmButton")->click();
  });
  EXPECT_EQ(RowText(kSummValueRow), "K|和尾值:1,3");

  Edit(kRelationRow, [](QWidget* dialog) {
    Find<QCheckBox>(dialog, "reference0Tick")->click();
    Find<QRadioButton>(dialog, "reference0Previous")->click();
    Find<QComboBox>(dialog, "reference0Item")->setCurrentText(QString::fromUtf8("和值"));
    Find<QComboBox>(dialog, "reference0Value")->setCurrentText("10");
    Find<QCheckBox>(dialog, "filter0Tick")->click();
    Find<QComboBox>(dialog, "filter0Item")->setCurrentText(QString::fromUtf8("百位"));
    Find<QComboBox>(dialog, "filter0Value")->setCurrentText("1");
    Find<QPushButton>(dialog, "addButton")->click();
    Find<QPushButton>(dialog, "confirmButton")->click();
  });
  EXPECT_EQ(RowText(kRelationRow), "I|F|和值=10T|K:百位=1");

  Edit(kIntelligenceRow, [](QWidget* dialog) {
    Find<QCheckBox>(dialog, "category0")->click();
    Find<QRadioButton>(dialog, "removeRadio")->click();
    Find<QPushButton>(dialog, "addButton")->click();
    Find<QPushButton>(dialog, "confirmButton")->click();
  });
  EXPECT_EQ(RowText(kIntelligenceRow), "D|:条件过滤");

  // The editors' entries came back through ~Temp.ksx too, which the window reloads on activation.
  std::vector<std::string> temp;
  ASSERT_TRUE(text::ReadTextFile(db_.dir() / "~Temp.ksx", temp));
  for (const char* line :
       {"合值过滤=K|和尾值:1,3", "关联过滤=I|F|和值=10T|K:百位=1", "智能过滤=D|:条件过滤"})
    EXPECT_NE(std::find(temp.begin(), temp.end(), line), temp.end()) << line;
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&w, &activate);
  EXPECT_EQ(RowText(kSummValueRow), "K|和尾值:1,3");

  // Sum tail 1 or 3 leaves 155, 175, 245, 265; after a draw with sum 10 only hundreds 1 stays; a
  // remove line of the intelligent row holds for every bet.
  w.Filter();
  EXPECT_EQ(GridBets(), (Strings{"155", "175"}));
  EXPECT_TRUE(prompter_.prompts().empty()) << prompter_.texts().front();
}

TEST_F(WorkbenchEditorTest, APlainRowsEditorFiltersAsItsPreviewSaid) {
  Open();
  GenerateTwentyBets();
  std::string preview;
  Edit(kSumRow, [&preview](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle().toStdString(), "和值过滤");
    Find<QCheckBox>(dialog, "value_10")->click();
    Find<QCheckBox>(dialog, "value_11")->click();
    Find<QPushButton>(dialog, "addButton")->click();
    preview = Find<QLabel>(dialog, "previewLine")->text().toStdString();
    Find<QPushButton>(dialog, "confirmButton")->click();
  });
  EXPECT_EQ(RowText(kSumRow), "K|和值为:10,11");
  window_->Filter();
  EXPECT_EQ(GridBets(), (Strings{"145", "155", "235", "245"}));
  EXPECT_EQ(preview, "当前号码 20 注（投注列表），本行条件保留 4 注");

  // After the run the editor counts the four bets the list holds, not the twenty of the digits.
  Edit(kSumRow, [&preview](QWidget* dialog) {
    preview = Find<QLabel>(dialog, "previewLine")->text().toStdString();
    Find<QPushButton>(dialog, "exitButton")->click();
  });
  EXPECT_EQ(preview, "当前号码 4 注（投注列表），本行条件保留 4 注");
  EXPECT_EQ(RowText(kSumRow), "K|和值为:10,11");
}

TEST_F(WorkbenchEditorTest, TheStraightRowOffersTheGroupEditorWhoseConditionsKeepGroupForms) {
  Open();
  GenerateTwentyBets();
  // "设置" of 直选过滤 asks which editor; the group editor is the second.
  auto* timer = new QTimer(window_.get());
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    timer->stop();
    Strings captions;
    for (QAction* a : menu->actions()) captions.push_back(a->text().toStdString());
    EXPECT_EQ(captions, (Strings{"直选过滤", "组选过滤"}));
    testing::WhenModalShown([](QWidget* dialog) {
      EXPECT_EQ(dialog->objectName().toStdString(), "TGroupFilter");
      QListWidget* numbers = Find<QListWidget>(dialog, "numberList");
      numbers->addItem("541");
      numbers->addItem("552");
      Find<QPushButton>(dialog, "addButton")->click();
      Find<QPushButton>(dialog, "confirmButton")->click();
    });
    menu->setActiveAction(menu->actions().at(1));
    QTest::keyClick(menu, Qt::Key_Return);
  });
  SwitchOn(kStraightRow);
  timer->start();
  QTest::mouseClick(window_->filter_tabs()->row(kStraightRow).settings, Qt::LeftButton);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_EQ(RowText(kStraightRow), "K|组6:541,552");
  // The return to the window reloads ~Temp.ksx: the editor's lines are there under the row's key.
  std::vector<std::string> temp;
  ASSERT_TRUE(text::ReadTextFile(db_.dir() / "~Temp.ksx", temp));
  EXPECT_NE(std::find(temp.begin(), temp.end(), "直选过滤=K|组6:541,552"), temp.end());
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(window_.get(), &activate);
  EXPECT_EQ(RowText(kStraightRow), "K|组6:541,552");
  EXPECT_TRUE(window_->filter_tabs()->row(kStraightRow).enable->isChecked());
  // 145 is 541's group form; 255 is a group-3 bet, which 组6 does not keep.
  window_->Filter();
  EXPECT_EQ(GridBets(), (Strings{"145"}));
}

}  // namespace
}  // namespace kelto
