// The form of the plain rows, on the sum and data-type rows: built from the controls or typed,
// refused when the row cannot read it, read back on a click, and previewed on the current bets.
#include <QComboBox>
#include <QLineEdit>

#include "editors/rowform/row_condition_form.h"
#include "editors/sTotals/sum_tail_form.h"
#include "tests/editors/editor_dialog_fixture.h"

namespace kelto::editors {
namespace {

using Strings = std::vector<std::string>;

struct SumForm : TRowConditionForm {
  SumForm() : TRowConditionForm(*FindRowBuilder("和值过滤")) {}
};
struct TypeForm : TRowConditionForm {
  TypeForm() : TRowConditionForm(*FindRowBuilder("数据类型")) {}
};

QCheckBox* Tick(QWidget* form, const char* value) {
  for (QCheckBox* box :
       form->findChildren<QCheckBox*>(QString("value_") + QString::fromUtf8(value)))
    if (box->isVisibleTo(form)) return box;
  ADD_FAILURE() << value;
  return nullptr;
}

TEST_F(EditorDialogTest, RowFormBuildsTypedAndTickedLinesAndRefusesMalformedOnes) {
  auto form = Open<SumForm>();
  EXPECT_EQ(form->windowTitle().toStdString(), "和值过滤");
  Press(form.get(), "addButton");
  EXPECT_EQ(prompter_.texts(), (Strings{"请至少选择一个值！"}));

  Tick(form.get(), "10")->setChecked(true);
  Tick(form.get(), "12")->setChecked(true);
  Press(form.get(), "addButton");

  prompter_.Clear();
  form->typed_line()->setText("K|和值为:10,30");
  Press(form.get(), "addButton");
  ASSERT_EQ(prompter_.texts().size(), 1u);
  EXPECT_NE(prompter_.texts()[0].find("“30”"), std::string::npos) << prompter_.texts()[0];
  EXPECT_EQ(form->typed_line()->text().toStdString(), "K|和值为:10,30");  // kept to mend

  form->typed_line()->setText(" D | 和值为 : 3 ");
  Press(form.get(), "addButton");
  EXPECT_TRUE(form->typed_line()->text().isEmpty());
  EXPECT_EQ(Rows(form->condition_list()), (Strings{"K|和值为:10,12", "D|和值为:3"}));

  ClickRow(form->condition_list(), 0);
  EXPECT_TRUE(Tick(form.get(), "12")->isChecked());
  EXPECT_FALSE(Tick(form.get(), "3")->isChecked());
  EXPECT_TRUE(form->keep_button()->isChecked());
  ClickRow(form->condition_list(), 1);
  EXPECT_TRUE(Tick(form.get(), "3")->isChecked());
  EXPECT_FALSE(Tick(form.get(), "12")->isChecked());
  EXPECT_TRUE(form->remove_button()->isChecked());

  Press(form.get(), "helpButton");
  EXPECT_EQ(help_pages_, (Strings{"sumvalue.html"}));
  Press(form.get(), "confirmButton");
  EXPECT_EQ(Posted(), (Strings{"SumValue"}));
  EXPECT_EQ(HandedOver(), "K|和值为:10,12\r\nD|和值为:3");
}

TEST_F(EditorDialogTest, RowFormChoosesTheHeadOfAClickedRow) {
  ASSERT_TRUE(text::WriteTextFile(
      Temp(), {"[投注信息]", "[过滤]", "数据类型=K|隔号类型:两隔,三隔;K|别处写的"}));
  auto form = Open<TypeForm>();
  ClickRow(form->condition_list(), 0);
  EXPECT_EQ(form->chooser()->currentText().toStdString(), "隔号类型");
  EXPECT_TRUE(Tick(form.get(), "三隔")->isChecked());
  EXPECT_FALSE(Tick(form.get(), "不隔")->isChecked());
  // A row the controls cannot show is offered for mending as a typed line.
  ClickRow(form->condition_list(), 1);
  EXPECT_EQ(form->typed_line()->text().toStdString(), "K|别处写的");
  EXPECT_FALSE(Tick(form.get(), "三隔")->isChecked());
}

TEST_F(EditorDialogTest, EveryEditorPreviewsTheCurrentBets) {
  // 百 1-2, 十 0-9, 个 5: twenty bets; the sums 6 to 16.
  ASSERT_TRUE(text::WriteTextFile(
      Temp(),
      {"[投注信息]", "投注期号=2024013", "[投注号码]", "第一位(百)=12", "第二位(十)=0123456789",
       "第三位(个)=5", "[投注类型]", "类型=1", "[过滤]", "和值过滤=K|和值为:10"}));
  auto form = Open<SumForm>();
  auto preview = [&form] { return form->preview_line()->text().toStdString(); };
  EXPECT_EQ(preview(), "当前号码 20 注（按选号生成），本行条件保留 2 注");  // 145, 235
  Tick(form.get(), "11")->setChecked(true);
  Press(form.get(), "addButton");  // and K|和值为:11: no bet has both sums
  EXPECT_EQ(preview(), "当前号码 20 注（按选号生成），本行条件保留 0 注");
  form->tolerance_box()->setChecked(true);
  form->upper_bound()->setValue(1);
  EXPECT_EQ(preview(), "当前号码 20 注（按选号生成），本行条件保留 4 注");  // sums 10 or 11
  Press(form.get(), "clearButton");
  EXPECT_EQ(preview(), "当前号码 20 注（按选号生成），本行条件保留 20 注");

  // The existing editors show it too.
  auto totals = Open<TSumTailForm>();
  EXPECT_EQ(totals->preview_line()->text().toStdString(),
            "当前号码 20 注（按选号生成），本行条件保留 20 注");

  // Opened by a workbench that holds a bet list: that list is what is counted, and named.
  const std::vector<std::string> list = {"145", "235", "105"};
  const HostApplication host{qApp, nullptr, nullptr, &list};
  {
    const HostBetList scope(&host);
    auto listed = Open<SumForm>();
    EXPECT_EQ(listed->preview_line()->text().toStdString(),
              "当前号码 3 注（投注列表），本行条件保留 2 注");
  }
  EXPECT_EQ(HostBetList::Current(), nullptr);
}

}  // namespace
}  // namespace kelto::editors
