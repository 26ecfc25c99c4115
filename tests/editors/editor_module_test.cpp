// Each editor module end to end from its entry, as the workbench calls it: the dialog is driven
// while it runs modally, and what it hands back (~Temp.ksx, the FileMap text, the message) is
// judged by the filter engine as the filter run would judge it.
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <functional>

#include "common/host.h"
#include "common/module_contract.h"
#include "common/modules.h"
#include "common/short_string.h"
#include "engine/run_context.h"
#include "tests/editors/editor_dialog_fixture.h"
#include "tests/support/widget_test_helpers.h"
#include "workbench/selection/row_registry.h"

namespace kelto::editors {
namespace {

using Strings = std::vector<std::string>;

// Looks an entry up by name in the module's shared object under KELTO_APP_DIR/Bin/Forms, typed as
// Fn. The tests assert the result is not null before calling it.
template <typename Fn>
Fn* Entry(const char* module, const char* name) {
  const std::filesystem::path path =
      std::filesystem::path(KELTO_APP_DIR) / "Bin" / "Forms" / (std::string(module) + ".so");
  return modules::FindEntryAs<Fn>(path, name);
}

template <typename W>
W* Find(QWidget* dialog, const char* name) {
  return testing::FindChild<W>(dialog, name);
}

// Judges a condition text for one number the way a filter run would. It builds a RunContext for
// issue 2024010 with the given earlier draws and applies the line test of the row found by its key
// in the registry.
bool Holds(std::string_view row_key, const std::string& text, std::string_view number,
           const std::vector<DrawRecord>& earlier = {}) {
  RunContext context(2024010, earlier);
  return context.TestConditionText(text, *FilterRow(FindFilterRow(row_key)).line_test, number)
      .holds;
}

class EditorModuleTest : public EditorDialogTest {
 protected:
  // Every entry is called with this host, built around qApp.
  HostApplication host_{qApp, nullptr, nullptr};
};

TEST_F(EditorModuleTest, SumValueEditorHandsBackASumTailCondition) {
  auto* entry = Entry<void(HostApplication*)>("sTotals", "GetSummValueFrmClass");
  ASSERT_NE(entry, nullptr);
  // The script acts on the dialog once the entry shows it modally, so entry() below returns only
  // after confirm has closed it.
  testing::WhenModalShown([](QWidget* dialog) {
    Find<QCheckBox>(dialog, "tail1")->click();
    Find<QCheckBox>(dialog, "tail3")->click();
    Find<QPushButton>(dialog, "addButton")->click();
    Find<QPushButton>(dialog, "confirmButton")->click();
  });
  entry(&host_);

  // ~Temp.ksx holds the row under 合值过滤 in the [过滤] section.
  EXPECT_EQ(Lines(Temp()), (Strings{"[过滤]", "合值过滤=K|和尾值:1,3"}));
  const std::string text = HandedOver();
  EXPECT_EQ(text, "K|和尾值:1,3");
  EXPECT_EQ(Posted(), Strings{"SummValue"});
  // The last digit of the sum decides: 1+2+0=3 and 9+9+3=21 end in the ticked 3 and 1, while
  // 5+5+5=15 ends in 5.
  EXPECT_TRUE(Holds("合值过滤", text, "120"));   // sum 3
  EXPECT_TRUE(Holds("合值过滤", text, "993"));   // sum 21
  EXPECT_FALSE(Holds("合值过滤", text, "555"));  // sum 15
}

TEST_F(EditorModuleTest, IntelligentEditorHandsBackItsCategoriesWithTheBand) {
  auto* entry = Entry<void(HostApplication*)>("sSmartPick", "GetIntelligenceFrmClass");
  ASSERT_NE(entry, nullptr);
  // Adds a remove row of all twelve categories, then enables the band and sets its upper bound to
  // 2, which heads the text as E|0-2.
  testing::WhenModalShown([](QWidget* dialog) {
    Find<QPushButton>(dialog, "tickAllButton")->click();
    Find<QRadioButton>(dialog, "removeRadio")->click();
    Find<QPushButton>(dialog, "addButton")->click();
    Find<QCheckBox>(dialog, "toleranceBox")->click();
    Find<QSpinBox>(dialog, "upperBound")->setValue(2);
    Find<QPushButton>(dialog, "confirmButton")->click();
  });
  entry(&host_);

  const std::string row =
      "D|:条件过滤,组选过滤,奇数个数,码距过滤,加胆过滤,大数个数,和尾过滤,数据类型,和值范围,012过滤,"
      "和值过滤,历史开奖";
  // In ~Temp.ksx the band and the row share one line joined by ';', whereas the handed-over text
  // puts them on two lines separated by CRLF.
  EXPECT_EQ(Lines(Temp()), (Strings{"[过滤]", "智能过滤=E|0-2;" + row}));
  const std::string text = HandedOver();
  EXPECT_EQ(text, "E|0-2\r\n" + row);
  EXPECT_EQ(Posted(), Strings{"Intelligence"});
  // Its lines have no test of their own: a remove line always holds.
  EXPECT_TRUE(Holds("智能过滤", text, "123"));
}

TEST_F(EditorModuleTest, RelationEditorHandsBackARelationLine) {
  // This entry returns the dialog's result, so acceptance is checked directly.
  auto* entry = Entry<std::int32_t(HostApplication*)>("sLinkage", "GetRelationShip");
  ASSERT_NE(entry, nullptr);
  // Reference 0 is a previous-draw sum of 10 and filter 0 a hundreds digit of 3. The filter side
  // comes out as keep without any radio being clicked.
  testing::WhenModalShown([](QWidget* dialog) {
    Find<QCheckBox>(dialog, "reference0Tick")->click();
    Find<QRadioButton>(dialog, "reference0Previous")->click();
    Find<QComboBox>(dialog, "reference0Item")->setCurrentText(QString::fromUtf8("和值"));
    Find<QComboBox>(dialog, "reference0Value")->setCurrentText("10");
    Find<QCheckBox>(dialog, "filter0Tick")->click();
    Find<QComboBox>(dialog, "filter0Item")->setCurrentText(QString::fromUtf8("百位"));
    Find<QComboBox>(dialog, "filter0Value")->setCurrentText("3");
    Find<QPushButton>(dialog, "addButton")->click();
    Find<QPushButton>(dialog, "confirmButton")->click();
  });
  EXPECT_EQ(entry(&host_), QDialog::Accepted);

  EXPECT_EQ(Lines(Temp()), (Strings{"[过滤]", "关联过滤=I|F|和值=10T|K:百位=3"}));
  const std::string text = HandedOver();
  EXPECT_EQ(text, "I|F|和值=10T|K:百位=3");
  EXPECT_EQ(Posted(), Strings{"RealtionShip"});
  // The earlier draw 145 sums to 10, and 111 sums to 3.
  const std::vector<DrawRecord> sum_ten = {{2024009, "145", "", "", "", ""}};
  const std::vector<DrawRecord> sum_three = {{2024009, "111", "", "", "", ""}};
  // When the previous sum is 10 the reference holds, and only a hundreds digit of 3 is kept, so
  // 312 passes and 412 fails. With a previous sum of 3 the reference does not hold, and 412
  // passes.
  EXPECT_TRUE(Holds("关联过滤", text, "312", sum_ten));
  EXPECT_FALSE(Holds("关联过滤", text, "412", sum_ten));
  EXPECT_TRUE(Holds("关联过滤", text, "412", sum_three));
}

TEST_F(EditorModuleTest, ExitFromTheEntryPostsCancelAndWritesNothing) {
  auto* entry = Entry<void(HostApplication*)>("sTotals", "GetSummValueFrmClass");
  ASSERT_NE(entry, nullptr);
  testing::WhenModalShown([](QWidget* dialog) {
    Find<QPushButton>(dialog, "addButton")->click();
    Find<QPushButton>(dialog, "exitButton")->click();
  });
  // Exit after Add discards the added row.
  entry(&host_);
  // No ~Temp.ksx is written, and the cancel message is the only one posted.
  EXPECT_FALSE(std::filesystem::exists(Temp()));
  EXPECT_EQ(Posted(), Strings{"SummValueCancel"});
}

// A renamed entry or a module left out of the build would leave a "设置" button that opens nothing.
TEST_F(EditorModuleTest, EveryEditorTheRegistryNamesIsBuiltWithItsEntry) {
  // Rows with no module, or with one marked kUnbuilt, are skipped. Each other editor, first and
  // second alike, must load from its ModulePath under Forms with its entry found.
  for (const FilterRowSpec& row : FilterRows()) {
    for (const RowEditor& editor : {row.editor, row.second_editor}) {
      if (editor.module.empty() || editor.source == ModuleSource::kUnbuilt) continue;
      const modules::EntryLookup found = modules::FindEntry(
          std::filesystem::path(KELTO_APP_DIR) / modules::ModulePath("Forms", editor.module),
          editor.entry);
      EXPECT_EQ(found.status, modules::LoadStatus::kOk) << editor.module << ": " << found.error;
    }
  }
}

// A plain row's module: the history count it is handed caps the form's count, and the line it
// hands back carries the registry's message family.
TEST_F(EditorModuleTest, HistoryEditorTakesItsCountFromTheHostAndAnswersAsHistory) {
  // This entry takes the host and a ShortString, which here carries the drawn count.
  auto* entry = Entry<ApplicationTextEntry>("sPastCut", "GetHistoryFrmClass");
  ASSERT_NE(entry, nullptr);
  int max_count = 0;
  testing::WhenModalShown([&max_count](QWidget* dialog) {
    auto* count = Find<QSpinBox>(dialog, "countBox");
    max_count = count->maximum();
    count->setValue(7);
    dialog->findChild<QLineEdit*>("typedLine")->setText("D|0:直选类型:3");
    Find<QPushButton>(dialog, "addButton")->click();
    Find<QPushButton>(dialog, "confirmButton")->click();
  });
  // The count arrives padded with spaces, and the form still takes 40 as its spin box maximum.
  const ShortString drawn = ShortString::FromUtf8(" 40 ");
  entry(&host_, &drawn);

  EXPECT_EQ(max_count, 40);
  EXPECT_EQ(HandedOver(), "D|0:直选类型:3");
  EXPECT_EQ(Posted(), Strings{"History"});
  const std::vector<DrawRecord> drawn_before = {{2024009, "145", "", "", "", ""}};
  // Against the earlier draw 145, the line removes 145 itself but not 154, the same digits in
  // another order.
  EXPECT_FALSE(Holds("历史开奖", HandedOver(), "145", drawn_before));
  EXPECT_TRUE(Holds("历史开奖", HandedOver(), "154", drawn_before));
}

}  // namespace
}  // namespace kelto::editors
