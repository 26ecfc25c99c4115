// The group-selection editor: numbers from a scheme file turned into 组6 conditions, a row clicked
// back into the number list, and the scheme files it writes.
#include <QLineEdit>

#include "editors/sComboSieve/group_filter_form.h"
#include "tests/editors/editor_dialog_fixture.h"

namespace kelto::editors {
namespace {

using Strings = std::vector<std::string>;

class GroupDialogTest : public EditorDialogTest {
 protected:
  std::filesystem::path Scheme(const Strings& lines, const char* name = "in.txt") {
    const std::filesystem::path path = dir_ / "Schemas" / name;
    EXPECT_TRUE(text::WriteTextFile(path, lines));
    return path;
  }
  void Import(TGroupFilter& form, const std::filesystem::path& path) {
    files_.Script(path.string());
    Press(&form, "importButton");
  }
};

TEST_F(GroupDialogTest, ImportedNumbersBecomeConditionsDuplicatesAndAll) {
  auto form = Open<TGroupFilter>();
  EXPECT_EQ(Status(*form), "当前序号：0    条件个数：0");
  Import(*form, Scheme({"123", "456", "123", "789"}));
  EXPECT_EQ(Rows(form->number_list()), (Strings{"123", "456", "123", "789"}));
  ASSERT_FALSE(files_.requests().empty());
  EXPECT_EQ(files_.requests().back().kind, FileDialogKind::kOpen);
  EXPECT_EQ(DefaultSuffixOfFilters(files_.requests().back().filters), "txt");
  EXPECT_EQ(files_.requests().back().start_dir, (dir_ / "Schemas").string());

  Press(form.get(), "addButton");
  form->remove_button()->setChecked(true);
  Press(form.get(), "addButton");
  EXPECT_EQ(Rows(form->condition_list()),
            (Strings{"K|组6:123,456,123,789", "D|组6:123,456,123,789"}));
  EXPECT_EQ(Status(*form), "当前序号：0    条件个数：2");

  // The hidden field is the only way to the 组3 label.
  form->type_field()->setText("Group3");
  form->keep_button()->setChecked(true);
  Press(form.get(), "addButton");
  EXPECT_EQ(Rows(form->condition_list()).back(), "K|组3:123,456,123,789");
  EXPECT_TRUE(prompter_.prompts().empty());
}

TEST_F(GroupDialogTest, AddingAndChangingNeedNumbers) {
  auto form = Open<TGroupFilter>();
  Press(form.get(), "addButton");
  Press(form.get(), "modifyButton");
  EXPECT_EQ(prompter_.texts(), (Strings{"请导入直选投注方案！", "请导入直选投注方案！"}));
  EXPECT_EQ(form->condition_list()->count(), 0);

  Import(*form, Scheme({"123", "456", "789"}));
  Press(form.get(), "addButton");
  prompter_.Clear();
  form->number_list()->clearSelection();
  form->condition_list()->item(0)->setSelected(true);
  Press(form.get(), "modifyButton");
  EXPECT_EQ(prompter_.texts(), (Strings{"请至少选中一行！"}));

  // Selected numbers but no selected condition row: nothing changes.
  form->number_list()->item(1)->setSelected(true);
  form->condition_list()->clearSelection();
  Press(form.get(), "modifyButton");
  EXPECT_EQ(Rows(form->condition_list()), (Strings{"K|组6:123,456,789"}));

  // With a row selected it takes the selected numbers; the status line stays as it was.
  form->number_list()->item(2)->setSelected(true);
  form->condition_list()->item(0)->setSelected(true);
  const std::string status = Status(*form);
  form->remove_button()->setChecked(true);
  Press(form.get(), "modifyButton");
  EXPECT_EQ(Rows(form->condition_list()), (Strings{"D|组6:456,789"}));
  EXPECT_EQ(Status(*form), status);
}

TEST_F(GroupDialogTest, ClickingARowMergesItsNumbersAndSetsTheChoice) {
  ASSERT_TRUE(
      text::WriteTextFile(Temp(), {"[投注信息]", "[过滤]", "直选过滤=D|组6:111;K|组6:222"}));
  auto form = Open<TGroupFilter>();
  Import(*form, Scheme({"222"}));
  QListWidget* list = form->condition_list();
  ClickRow(list, 0);
  EXPECT_EQ(Rows(form->number_list()), (Strings{"222", "111"}));
  EXPECT_TRUE(form->remove_button()->isChecked());
  EXPECT_EQ(form->number_list()->currentRow(), 1);
  EXPECT_EQ(Status(*form), "当前序号：1    条件个数：2");

  // Numbers already there: only the choice changes.
  list->clearSelection();
  ClickRow(list, 1);
  EXPECT_EQ(Rows(form->number_list()), (Strings{"222", "111"}));
  EXPECT_TRUE(form->keep_button()->isChecked());

  // Nothing selected: remove, and nothing else.
  list->clearSelection();
  ClickRow(list, -1);
  EXPECT_TRUE(form->remove_button()->isChecked());
  EXPECT_EQ(Rows(form->number_list()), (Strings{"222", "111"}));
}

TEST_F(GroupDialogTest, ExportedNumbersComeBackAsTheyWere) {
  auto form = Open<TGroupFilter>();
  Press(form.get(), "exportButton");  // nothing to export: no dialog
  EXPECT_TRUE(files_.requests().empty());

  // Blank lines are passed over; a line that is no bet is left out and the user told.
  Import(*form, Scheme({"123", "", "45", " 456 ", "123"}));
  const Strings numbers = {"123", "456", "123"};
  EXPECT_EQ(Rows(form->number_list()), numbers);
  ASSERT_EQ(prompter_.texts().size(), 1u);
  EXPECT_NE(prompter_.texts()[0].find("1行"), std::string::npos) << prompter_.texts()[0];
  prompter_.Clear();

  const std::filesystem::path out = dir_ / "Schemas" / "out.kpx";
  files_.Script(out.string());
  Press(form.get(), "exportButton");
  EXPECT_EQ(files_.requests().back().kind, FileDialogKind::kSave);
  EXPECT_EQ(files_.requests().back().filters, "投注方案文件(*.txt);;投注方案文件(*.kpx)");
  EXPECT_EQ(files_.requests().back().default_suffix, "kpx");
  Press(form.get(), "clearNumbersButton");
  EXPECT_EQ(form->number_list()->count(), 0);
  Import(*form, out);
  EXPECT_EQ(Rows(form->number_list()), numbers);

  // A scheme that cannot be read leaves the list empty and says so.
  Import(*form, dir_ / "Schemas" / "missing.txt");
  EXPECT_EQ(form->number_list()->count(), 0);
  EXPECT_EQ(prompter_.prompts().size(), 1u);
}

TEST_F(GroupDialogTest, ConfirmHandsTheConditionsOverAndLoadingKeepsTheNumbers) {
  auto form = Open<TGroupFilter>();
  Import(*form, Scheme({"123", "456"}));
  Press(form.get(), "addButton");
  form->tolerance_box()->setChecked(true);
  form->upper_bound()->setValue(2);
  const std::filesystem::path flr = dir_ / "Schemas" / "g.flr";
  files_.Script(flr.string());
  Press(form.get(), "saveButton");
  files_.Script(flr.string());
  Press(form.get(), "loadButton");
  EXPECT_EQ(Rows(form->condition_list()), (Strings{"K|组6:123,456"}));
  EXPECT_EQ(Rows(form->number_list()), (Strings{"123", "456"}));
  EXPECT_EQ(form->upper_bound()->value(), 2);
  // Its own files keep its caption as the key.
  const Strings saved = Lines(flr);
  EXPECT_NE(std::find(saved.begin(), saved.end(), "组选过滤=E|0-2;K|组6:123,456"), saved.end());

  Press(form.get(), "confirmButton");
  EXPECT_EQ(Posted(), (Strings{"Group"}));
  EXPECT_EQ(HandedOver(), "E|0-2\r\nK|组6:123,456");
  const Strings temp = Lines(Temp());
  // In ~Temp.ksx the lines are the row's it was opened from, which the workbench reads back.
  EXPECT_NE(std::find(temp.begin(), temp.end(), "直选过滤=E|0-2;K|组6:123,456"), temp.end());
}

}  // namespace
}  // namespace kelto::editors
