/*
 * Drives the relation editor TfConjunction: ticking a reference or filter row enables it, and the
 * chosen item decides that row's value list. Adding composes one list row from the ticked rows and
 * the keep or remove choice, modifying rewrites the selected row, and clicking a row fills the
 * controls back. Refusals are checked as warning prompts, and saving, loading, confirming and
 * exiting are checked against the scripted file dialog, the temporary file and the posted
 * messages.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <algorithm>

#include "editors/sLinkage/conjunction_form.h"
#include "tests/editors/editor_dialog_fixture.h"

namespace kelto::editors {
namespace {

using Strings = std::vector<std::string>;
using Row = TfConjunction::ConditionRow;

// Ticks first because a row's controls stay disabled until ticked. Sets the item before the value
// because a new item refills the value list and resets it to its first entry, as 两码 resets to 00.
void Set(const Row& row, const char* item, const char* value) {
  row.tick->setChecked(true);
  row.item->setCurrentText(QString::fromUtf8(item));
  row.value->setCurrentText(QString::fromUtf8(value));
}

std::string ItemOf(const Row& row) { return row.item->currentText().toStdString(); }
std::string ValueOf(const Row& row) { return row.value->currentText().toStdString(); }

class RelationDialogTest : public EditorDialogTest {};

TEST_F(RelationDialogTest, RowsStartDisabledAndTheItemChoosesTheValues) {
  auto form = Open<TfConjunction>();
  const Row& ref = form->reference_row(0);
  // A fresh row shows 数字 with its ten values and 0 chosen, the current-draw radio is on, and every
  // listed control is disabled.
  EXPECT_EQ(ItemOf(ref), "数字");
  EXPECT_EQ(ref.value->count(), 10);
  EXPECT_EQ(ValueOf(ref), "0");
  EXPECT_TRUE(ref.current->isChecked());
  for (QWidget* w : {static_cast<QWidget*>(ref.previous), static_cast<QWidget*>(ref.item),
                     static_cast<QWidget*>(ref.equals), static_cast<QWidget*>(ref.value)})
    EXPECT_FALSE(w->isEnabled());
  ref.tick->setChecked(true);
  EXPECT_TRUE(ref.previous->isEnabled());
  EXPECT_TRUE(ref.value->isEnabled());
  // Ticking a reference row enables only that row; the first filter row stays disabled.
  EXPECT_FALSE(form->filter_row(0).item->isEnabled());

  ref.item->setCurrentText(QString::fromUtf8("两码"));
  EXPECT_EQ(ref.value->count(), 55);
  EXPECT_EQ(ValueOf(ref), "00");
  ref.item->setCurrentText(QString::fromUtf8("AC值"));
  ASSERT_EQ(ref.value->count(), 3);
  EXPECT_EQ(ref.value->itemText(2).toStdString(), "3");
  // An item the form does not offer empties the value list, and none of these changes touches the
  // status line.
  ref.item->setCurrentText(QString::fromUtf8("不是项目"));
  EXPECT_EQ(ref.value->count(), 0);
  EXPECT_EQ(Status(*form), "当前序号：0    条件个数：0");
}

TEST_F(RelationDialogTest, TheItemListsShowEveryItemWhole) {
  auto form = Open<TfConjunction>();
  for (const Row* row : {&form->reference_row(0), &form->filter_row(0)}) {
    row->tick->setChecked(true);
    QComboBox* items = row->item;
    items->setFixedWidth(40);  // as narrow as a large font leaves it in the reference row
    int widest = 0;
    // Each entry is measured with the popup view's font, which is the font the list draws with.
    for (int i = 0; i < items->count(); ++i)
      widest = std::max(widest, items->view()->fontMetrics().horizontalAdvance(items->itemText(i)));
    items->showPopup();
    // The list is as wide as its widest item, however narrow the field: no "…".
    EXPECT_GE(items->view()->viewport()->width(), widest + 8) << items->objectName().toStdString();
    items->hidePopup();
  }
}

// The reference rows are checked before the filter rows, so a lone filter tick gets the first
// prompt and a lone reference tick gets the second; neither press adds a row.
TEST_F(RelationDialogTest, AddRefusesWithoutReferenceOrFilterRows) {
  auto form = Open<TfConjunction>();
  form->filter_row(0).tick->setChecked(true);
  Press(form.get(), "addButton");
  form->filter_row(0).tick->setChecked(false);
  form->reference_row(0).tick->setChecked(true);
  Press(form.get(), "addButton");
  EXPECT_EQ(form->condition_list()->count(), 0);
  ASSERT_EQ(prompter_.prompts().size(), 2u);
  EXPECT_EQ(prompter_.prompts()[0],
            (Prompt{"请选择参考条件", kSystemTitle, PromptIcon::kWarning, PromptButtons::kOk}));
  EXPECT_EQ(prompter_.prompts()[1],
            (Prompt{"请选择过滤条件", kSystemTitle, PromptIcon::kWarning, PromptButtons::kOk}));
}

TEST_F(RelationDialogTest, TypedItemsAndValuesTheEngineDoesNotKnowAreRefused) {
  struct Case {
    const char* ref_item;
    const char* ref_value;
    const char* filter_item;
    const char* filter_value;
    const char* message;
  };
  // Each case expects one warning naming the first bad part: an unknown item, 28 for 和值, x for 百位,
  // and 1：2 with a full-width colon, unlike the 1:2 accepted later.
  const Case cases[] = {
      {"abc", "zzz", "百位", "3", "“abc”不是可选的条件项目"},
      {"和值", "28", "百位", "3", "“28”不是“和值”的可选值"},
      {"和值", "10", "百位", "x", "“x”不是“百位”的可选值"},
      {"和值", "10", "大小比", "1：2", "“1：2”不是“大小比”的可选值"},
  };
  for (const Case& c : cases) {
    auto form = Open<TfConjunction>();
    prompter_.Clear();
    Set(form->reference_row(0), c.ref_item, c.ref_value);
    Set(form->filter_row(0), c.filter_item, c.filter_value);
    Press(form.get(), "addButton");
    EXPECT_EQ(form->condition_list()->count(), 0) << c.message;
    ASSERT_EQ(prompter_.prompts().size(), 1u) << c.message;
    EXPECT_EQ(prompter_.prompts()[0],
              (Prompt{c.message, kSystemTitle, PromptIcon::kWarning, PromptButtons::kOk}));
  }
}

TEST_F(RelationDialogTest, ComposesTheRelationRowAndLeavesTheStatusLineAlone) {
  auto form = Open<TfConjunction>();
  Set(form->reference_row(0), "和值", "10");
  form->reference_row(0).previous->setChecked(true);
  Set(form->reference_row(2), "跨度", "5");
  Set(form->filter_row(0), "百位", "3");
  Set(form->filter_row(1), "奇偶比", "1:2");
  form->remove_button()->setChecked(true);
  Press(form.get(), "addButton");
  // The previous radio gives F|和值=10 and row 2's default current radio gives C|跨度=5. Unticked row
  // 1 is skipped, T| starts the filter part, and the remove choice writes D:.
  EXPECT_EQ(Rows(form->condition_list()), Strings{"I|F|和值=10,C|跨度=5T|D:百位=3,奇偶比=1:2"});
  EXPECT_EQ(Status(*form), "当前序号：0    条件个数：0");

  // 更改=> without a selected row does nothing and says nothing.
  form->reference_row(0).tick->setChecked(false);
  form->condition_list()->clearSelection();
  Press(form.get(), "modifyButton");
  EXPECT_EQ(Rows(form->condition_list()), Strings{"I|F|和值=10,C|跨度=5T|D:百位=3,奇偶比=1:2"});
  EXPECT_TRUE(prompter_.prompts().empty());

  // Modifying rebuilds the selected row from the current rows; reference row 0 is now unticked, so
  // only C|跨度=5 remains.
  form->condition_list()->item(0)->setSelected(true);
  Press(form.get(), "modifyButton");
  EXPECT_EQ(Rows(form->condition_list()), Strings{"I|C|跨度=5T|D:百位=3,奇偶比=1:2"});
}

TEST_F(RelationDialogTest, AClickedRowFillsTheRows) {
  auto form = Open<TfConjunction>();
  QListWidget* list = form->condition_list();
  list->addItem(QString::fromUtf8(
      "I|C|和值=1,F|跨度=2,C|余数=0,C|AC值=3,F|两码=19,C|数字=6T|D:后二=07,投注类型=组六"));
  list->addItem(QString::fromUtf8("I|F|未知=7T|K:百位=3"));
  // Ticked beforehand to show that a click clears rows the clicked list row does not use.
  form->filter_row(4).tick->setChecked(true);

  ClickRow(list, 0);
  const char* items[] = {"和值", "跨度", "余数", "AC值", "两码"};
  const char* values[] = {"1", "2", "0", "3", "19"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(form->reference_row(i).tick->isChecked()) << i;
    EXPECT_EQ(ItemOf(form->reference_row(i)), items[i]) << i;
    EXPECT_EQ(ValueOf(form->reference_row(i)), values[i]) << i;
  }
  EXPECT_TRUE(form->reference_row(1).previous->isChecked());
  EXPECT_TRUE(form->reference_row(0).current->isChecked());
  EXPECT_TRUE(form->remove_button()->isChecked());
  EXPECT_EQ(ValueOf(form->filter_row(0)), "07");
  EXPECT_EQ(ValueOf(form->filter_row(1)), "组六");
  EXPECT_FALSE(form->filter_row(2).tick->isChecked());
  EXPECT_FALSE(form->filter_row(4).tick->isChecked());
  EXPECT_FALSE(form->filter_row(4).item->isEnabled());
  // Clicking the first of two list rows shows 1 as the current number and 2 as the count.
  EXPECT_EQ(Status(*form), "当前序号：1    条件个数：2");

  list->clearSelection();
  // An unknown item leaves reference row 0 ticked with an empty item and value; K: selects the
  // keep button.
  ClickRow(list, 1);
  const Row& unknown = form->reference_row(0);
  EXPECT_TRUE(unknown.tick->isChecked());
  EXPECT_EQ(ItemOf(unknown), "");
  EXPECT_EQ(ValueOf(unknown), "");
  EXPECT_FALSE(form->reference_row(1).tick->isChecked());
  EXPECT_TRUE(form->keep_button()->isChecked());
  EXPECT_EQ(ItemOf(form->filter_row(0)), "百位");
  EXPECT_EQ(ValueOf(form->filter_row(0)), "3");
}

TEST_F(RelationDialogTest, RelationFileRoundTripAndAWrongFileIsRefused) {
  const std::filesystem::path file = dir_ / "relations.ksx";
  auto form = Open<TfConjunction>();
  Press(form.get(), "saveButton");  // nothing to save: no dialog
  EXPECT_TRUE(files_.requests().empty());

  const Strings rows = {"I|F|和值=10T|K:百位=3", "I|C|跨度=5T|D:和值=10"};
  for (const std::string& row : rows) form->condition_list()->addItem(QString::fromStdString(row));
  files_.Script(file.string());
  Press(form.get(), "saveButton");
  Strings expected = {"关联过滤"};
  expected.insert(expected.end(), rows.begin(), rows.end());
  // The saved file starts with the header line 关联过滤, followed by the rows in list order.
  EXPECT_EQ(Lines(file), expected);
  EXPECT_EQ(files_.requests()[0].filters, "关联过滤条件(*.ksx)");
  EXPECT_EQ(files_.requests()[0].default_name, "关联过滤条件");

  auto other = Open<TfConjunction>();
  other->tolerance_box()->setChecked(true);
  files_.Script(file.string());
  Press(other.get(), "loadButton");
  EXPECT_EQ(Rows(other->condition_list()), rows);
  EXPECT_TRUE(other->tolerance_box()->isChecked());
  EXPECT_EQ(Status(*other), "当前序号：0    条件个数：0");

  const std::filesystem::path wrong = dir_ / "wrong.ksx";
  // A file with another header is refused with a prompt, and the list filled by the earlier load
  // ends empty.
  ASSERT_TRUE(text::WriteTextFile(wrong, {"合值过滤", "I|F|和值=10T|K:百位=3"}));
  files_.Script(wrong.string());
  Press(other.get(), "loadButton");
  EXPECT_EQ(other->condition_list()->count(), 0);
  EXPECT_EQ(prompter_.texts(), Strings{"请调用正确的关联过滤条件"});
}

TEST_F(RelationDialogTest, ConfirmPostsTheRelationMessageAndExitPostsNothing) {
  auto form = Open<TfConjunction>();
  Press(form.get(), "exitButton");
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_TRUE(Posted().empty());

  form = Open<TfConjunction>();
  form->condition_list()->addItem(QString::fromUtf8("I|F|和值=10T|K:百位=3"));
  Press(form.get(), "confirmButton");
  // Confirming writes the row under the 关联过滤 key of the [过滤] section, posts one message and hands
  // the row text over, without opening any help page.
  EXPECT_EQ(Lines(Temp()), (Strings{"[过滤]", "关联过滤=I|F|和值=10T|K:百位=3"}));
  EXPECT_EQ(Posted(), Strings{"RealtionShip"});
  EXPECT_EQ(HandedOver(), "I|F|和值=10T|K:百位=3");
  EXPECT_EQ(help_pages_.size(), 0u);
}

}  // namespace
}  // namespace kelto::editors
