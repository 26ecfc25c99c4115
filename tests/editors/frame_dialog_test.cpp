// The behaviour every editor shares, shown on the sum-value and intelligent editors.
#include <stdexcept>

#include "common/module_contract.h"
#include "editors/frame/editor_entry.h"
#include "editors/sSmartPick/intelligence_form.h"
#include "editors/sTotals/sum_tail_form.h"
#include "tests/editors/editor_dialog_fixture.h"

namespace kelto::editors {
namespace {

using Strings = std::vector<std::string>;

// All ten boxes are cleared first, so afterwards exactly the given digits are ticked, whatever
// their order.
void Tick(TSumTailForm& form, std::initializer_list<int> digits) {
  for (int d = 0; d < 10; ++d) form.tail_box(d)->setChecked(false);
  for (int d : digits) form.tail_box(d)->setChecked(true);
}

// Digits come back in box order, so Tick {8, 1, 3} reads back as 1, 3, 8.
Strings Ticked(const TSumTailForm& form) {
  Strings ticked;
  for (int d = 0; d < 10; ++d)
    if (form.tail_box(d)->isChecked()) ticked.push_back(std::to_string(d));
  return ticked;
}

// The tolerance section follows the other filter entry here, so a newly placed entry is expected
// between "和值过滤" and "[容错设置]".
const Strings kWorkbenchFile = {"[投注信息]",         "投注期号=2024001", "[过滤]",
                                "和值过滤=K|和值:10", "[容错设置]",       "设置容错="};

// A fresh form's status text differs in its spacing from the text set once rows are loaded. Both
// are matched exactly.
TEST_F(EditorDialogTest, StartShowsTheEntryOfTheTemporarySettings) {
  {
    auto form = Open<TSumTailForm>();
    EXPECT_EQ(form->condition_list()->count(), 0);
    EXPECT_EQ(Status(*form), "当前序号：0　　 条件个数：0");
    EXPECT_FALSE(form->tolerance_box()->isChecked());
    EXPECT_FALSE(form->lower_bound()->isEnabled());
    EXPECT_TRUE(form->keep_button()->isChecked());
  }
  // The form reads Temp() while it is being built, so the file must exist before Open.
  ASSERT_TRUE(text::WriteTextFile(
      Temp(), {"[投注信息]", "[过滤]", "合值过滤=E|0-1;K|和尾值:1,3;D|和尾值:0", "[容错设置]"}));
  auto form = Open<TSumTailForm>();
  EXPECT_EQ(Rows(form->condition_list()), (Strings{"K|和尾值:1,3", "D|和尾值:0"}));
  EXPECT_EQ(Status(*form), "当前序号：0    条件个数：2");
  EXPECT_TRUE(form->tolerance_box()->isChecked());
  EXPECT_TRUE(form->upper_bound()->isEnabled());
  EXPECT_EQ(form->upper_bound()->value(), 1);
}

TEST_F(EditorDialogTest, SumTailsAreAddedChangedReadBackAndDeleted) {
  auto form = Open<TSumTailForm>();
  QListWidget* list = form->condition_list();
  // Remove makes a D| row and keep makes a K| row, and digits are sorted. So {8, 1, 3} gives
  // "D|和尾值:1,3,8", and no digits give "K|和尾值:" with an empty list.
  Tick(*form, {8, 1, 3});
  form->remove_button()->setChecked(true);
  Press(form.get(), "addButton");
  Tick(*form, {});
  form->keep_button()->setChecked(true);
  Press(form.get(), "addButton");
  EXPECT_EQ(Rows(list), (Strings{"D|和尾值:1,3,8", "K|和尾值:"}));
  // Only the part from the count label on is compared.
  EXPECT_EQ(Status(*form).substr(Status(*form).find("条件个数")), "条件个数：2");

  // 更改=> needs a selected row.
  list->clearSelection();
  Press(form.get(), "modifyButton");
  EXPECT_EQ(Rows(list), (Strings{"D|和尾值:1,3,8", "K|和尾值:"}));

  // Clicking a row loads it back: its digits are ticked, D| chooses remove, and the status shows
  // the 1-based index 1.
  ClickRow(list, 0);
  EXPECT_EQ(Ticked(*form), (Strings{"1", "3", "8"}));
  EXPECT_TRUE(form->remove_button()->isChecked());
  EXPECT_EQ(Status(*form), "当前序号：1    条件个数：2");

  form->tail_box(0)->setChecked(true);
  form->keep_button()->setChecked(true);
  // Modify rewrites the selected row from the current digits and choice: ticking 0 and choosing
  // keep gives "K|和尾值:0,1,3,8".
  Press(form.get(), "modifyButton");
  EXPECT_EQ(Rows(list), (Strings{"K|和尾值:0,1,3,8", "K|和尾值:"}));

  // A click beside the rows with nothing selected clears the digits and chooses remove.
  list->clearSelection();
  ClickRow(list, -1);
  EXPECT_TRUE(Ticked(*form).empty());
  EXPECT_TRUE(form->remove_button()->isChecked());

  list->item(1)->setSelected(true);
  Press(form.get(), "deleteButton");
  EXPECT_EQ(Rows(list), (Strings{"K|和尾值:0,1,3,8"}));
  // Clear empties the list and resets the status to index 0 and count 0.
  Press(form.get(), "clearButton");
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(Status(*form), "当前序号：0    条件个数：0");
}

TEST_F(EditorDialogTest, ConfirmWritesTheEntryFillsTheBlockAndPostsTheMessage) {
  ASSERT_TRUE(text::WriteTextFile(Temp(), kWorkbenchFile));
  auto form = Open<TSumTailForm>();
  Tick(*form, {1, 3});
  Press(form.get(), "addButton");
  Tick(*form, {0});
  form->remove_button()->setChecked(true);
  Press(form.get(), "addButton");
  form->tolerance_box()->setChecked(true);
  form->upper_bound()->setValue(1);
  // Confirm places the band and rows into the temp file before "[容错设置]", fills the block and posts
  // the editor's message.
  Press(form.get(), "confirmButton");

  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(Lines(Temp()),
            (Strings{"[投注信息]", "投注期号=2024001", "[过滤]", "和值过滤=K|和值:10",
                     "合值过滤=E|0-1;K|和尾值:1,3;D|和尾值:0", "[容错设置]", "设置容错="}));
  // Destroying the form must not free the handed-over text.
  form.reset();
  // The block outlives the form until the workbench has read it.
  EXPECT_EQ(HandedOver(), "E|0-1\r\nK|和尾值:1,3\r\nD|和尾值:0");
  EXPECT_EQ(Posted(), Strings{"SummValue"});
}

TEST_F(EditorDialogTest, ABlockThatCannotBeCreatedIsReportedAndTheConfirmGoesOn) {
  // A directory under the block's system name makes creating the block fail, as a full or
  // forbidden shared-memory area would.
  const std::filesystem::path taken =
      std::filesystem::path("/dev/shm") / ("kelto-" + std::to_string(::getpid()) + "-FileMap");
  if (std::filesystem::exists(taken))
    GTEST_SKIP() << "an earlier test in this process keeps the block";
  ASSERT_TRUE(std::filesystem::create_directory(taken));
  auto form = Open<TSumTailForm>();
  Tick(*form, {4});
  Press(form.get(), "addButton");
  Press(form.get(), "confirmButton");
  // The directory is removed at once so that later tests can create the block again.
  std::filesystem::remove(taken);

  // Only one prompt is shown. Without an earlier file, the temp file holds just the header and the
  // entry, nothing is handed over, and the message is still posted.
  EXPECT_EQ(prompter_.texts(), Strings{"文件映射创建失败！"});
  EXPECT_EQ(Lines(Temp()), (Strings{"[过滤]", "合值过滤=K|和尾值:4"}));
  EXPECT_EQ(HandedOver(), "<no block>");
  EXPECT_EQ(Posted(), Strings{"SummValue"});
}

// A form that fails while it is being built.
class BrokenForm : public QDialog {
 public:
  // The constructor throws, so RunEditorModally takes its failure path.
  explicit BrokenForm(QWidget* parent) : QDialog(parent) { throw std::runtime_error("坏了"); }
};

TEST_F(EditorDialogTest, AnErrorInsideTheEntryIsReportedAndReadsAsNoResult) {
  // Failures are routed to the fake prompter and the outer reporter is restored afterwards. The
  // prompt carries the exception text, the module name as caption, an error icon and an OK button,
  // and the call returns 0.
  EntryFailureReporter outer = SetEntryFailureReporter(EntryFailuresTo(prompter_));
  HostApplication host{qApp, nullptr, nullptr};
  EXPECT_EQ(RunEditorModally<BrokenForm>("sTotals", &host), 0);
  SetEntryFailureReporter(std::move(outer));
  EXPECT_EQ(prompter_.prompts(),
            (std::vector<Prompt>{{"坏了", "sTotals", PromptIcon::kError, PromptButtons::kOk}}));
}

TEST_F(EditorDialogTest, ConfirmWithAnEmptyListRemovesTheEntryAndPostsNull) {
  Strings file = kWorkbenchFile;
  // Index 4 puts the entry just before "[容错设置]", where a save would place it.
  file.insert(file.begin() + 4, "合值过滤=K|和尾值:5");
  ASSERT_TRUE(text::WriteTextFile(Temp(), file));
  auto form = Open<TSumTailForm>();
  ASSERT_EQ(form->condition_list()->count(), 1);
  Press(form.get(), "clearButton");
  Press(form.get(), "confirmButton");
  // An empty list removes the entry line, and the message gains the Null suffix.
  EXPECT_EQ(Lines(Temp()), kWorkbenchFile);
  EXPECT_EQ(Posted(), Strings{"SummValueNull"});
}

TEST_F(EditorDialogTest, ExitPostsCancelAndTheCloseBoxPostsNothing) {
  auto form = Open<TSumTailForm>();
  Tick(*form, {4});
  Press(form.get(), "addButton");
  // Exit rejects the dialog and posts the Cancel variant.
  Press(form.get(), "exitButton");
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_EQ(Posted(), Strings{"SummValueCancel"});

  // Recorded messages are cleared so the close-box half starts from none.
  recorder_.names.clear();
  form = Open<TSumTailForm>();
  Press(form.get(), "addButton");
  // Closing through the close box posts nothing and writes no temp file.
  form->close();
  EXPECT_TRUE(Posted().empty());
  EXPECT_FALSE(std::filesystem::exists(Temp()));
}

TEST_F(EditorDialogTest, ASettingsFileThatCannotBeWrittenKeepsTheDialogOpen) {
  auto form = Open<TSumTailForm>();
  Press(form.get(), "addButton");
  std::filesystem::create_directory(Temp());  // a folder where the file should be
  // The write fails, so one error prompt appears, the dialog stays open and unaccepted, and
  // nothing is posted.
  Press(form.get(), "confirmButton");
  ASSERT_EQ(prompter_.prompts().size(), 1u);
  EXPECT_EQ(prompter_.prompts()[0].icon, PromptIcon::kError);
  EXPECT_TRUE(form->isVisible());
  EXPECT_NE(form->result(), QDialog::Accepted);
  EXPECT_TRUE(Posted().empty());
}

TEST_F(EditorDialogTest, FlrSaveKeepsOtherEntriesAndLoadStartsFromCleanControls) {
  const std::filesystem::path flr = dir_ / "Schemas" / "mine.flr";
  ASSERT_TRUE(text::WriteTextFile(flr, {"[过滤]", "智能过滤=K|:历史开奖"}));
  auto form = Open<TSumTailForm>();
  Tick(*form, {2, 7});
  Press(form.get(), "addButton");
  form->tolerance_box()->setChecked(true);
  form->lower_bound()->setValue(1);
  form->upper_bound()->setValue(2);
  // Script sets the path the fake file dialog returns for the next request.
  files_.Script(flr.string());
  Press(form.get(), "saveButton");
  EXPECT_EQ(Lines(flr), (Strings{"[过滤]", "智能过滤=K|:历史开奖", "合值过滤=E|1-2;K|和尾值:2,7"}));
  ASSERT_EQ(files_.requests().size(), 1u);
  EXPECT_EQ(files_.requests()[0].kind, FileDialogKind::kSave);
  EXPECT_EQ(files_.requests()[0].start_dir, (dir_ / "Schemas").string());
  EXPECT_EQ(files_.requests()[0].filters, "过滤设置文件(*.flr)");
  // The save dialog starts in Schemas with the .flr filter, and it offers the entry's key as the
  // default name.
  EXPECT_EQ(files_.requests()[0].default_name, "合值过滤");

  auto other = Open<TSumTailForm>();
  Tick(*other, {9});
  Press(other.get(), "addButton");
  files_.Script(flr.string());
  // Load replaces the rows and the band and clears the tail boxes, so the ticked 9 is gone and the
  // status reads 0 and 1.
  Press(other.get(), "loadButton");
  EXPECT_TRUE(Ticked(*other).empty());
  EXPECT_EQ(Rows(other->condition_list()), Strings{"K|和尾值:2,7"});
  EXPECT_TRUE(other->tolerance_box()->isChecked());
  EXPECT_EQ(other->lower_bound()->value(), 1);
  EXPECT_EQ(Status(*other), "当前序号：0    条件个数：1");

  // A file without the entry leaves the band off and cleared.
  const std::filesystem::path bare = dir_ / "Schemas" / "bare.flr";
  ASSERT_TRUE(text::WriteTextFile(bare, {"[过滤]"}));
  files_.Script(bare.string());
  // When the file lacks the entry, the rows are cleared and the band is switched off with its
  // bounds reset and disabled, and no prompt appears.
  Press(other.get(), "loadButton");
  EXPECT_EQ(other->condition_list()->count(), 0);
  EXPECT_FALSE(other->tolerance_box()->isChecked());
  EXPECT_EQ(other->lower_bound()->value(), 0);
  EXPECT_FALSE(other->upper_bound()->isEnabled());
  EXPECT_TRUE(prompter_.prompts().empty());
}

TEST_F(EditorDialogTest, BandWithBoundsThatAreNotWholeNumbersIsReportedAndTheRowsLoad) {
  const std::filesystem::path flr = dir_ / "Schemas" / "bad.flr";
  ASSERT_TRUE(text::WriteTextFile(flr, {"[过滤]", "合值过滤=E|x-1;K|和尾值:2"}));
  auto form = Open<TSumTailForm>();
  files_.Script(flr.string());
  // The bad band item is named in a single warning prompt, the band stays off and the K| row still
  // loads.
  Press(form.get(), "loadButton");
  EXPECT_EQ(Rows(form->condition_list()), Strings{"K|和尾值:2"});
  EXPECT_FALSE(form->tolerance_box()->isChecked());
  ASSERT_EQ(prompter_.prompts().size(), 1u);
  EXPECT_NE(prompter_.prompts()[0].text.find("E|x-1"), std::string::npos);
  EXPECT_EQ(prompter_.prompts()[0].icon, PromptIcon::kWarning);
}

TEST_F(EditorDialogTest, HelpOpensTheEditorsPage) {
  auto form = Open<TSumTailForm>();
  Press(form.get(), "helpButton");
  auto smart = Open<TIntelligence>();
  Press(smart.get(), "helpButton");
  // Each editor opens its own page, the form stays visible and no prompt appears.
  EXPECT_EQ(help_pages_, (Strings{"chummage.html", "aptitude.html"}));
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(prompter_.texts().empty());

  // Without a browser the editor says where the page is, as the workbench's F1 does.
  browser_takes_help_ = false;
  // When the browser refuses the page, the editor prompts once with the full path of the page
  // file.
  Press(form.get(), "helpButton");
  EXPECT_EQ(prompter_.texts(), Strings{"无法用浏览器打开帮助页面，请直接打开这个文件：\n" +
                                       HelpPagePath("chummage.html").string()});
}

TEST_F(EditorDialogTest, SmartFilterRowsStandApartAndThePreviewCaptionIsWhole) {
  auto form = Open<TIntelligence>();
  for (int i = 0; i < 12; ++i) {
    const QCheckBox* box = form->category_box(i);
    // Each of the twelve boxes must be at least its hint height and must not overlap any later
    // box, measured in form coordinates.
    EXPECT_GE(box->height(), box->sizeHint().height()) << i;
    const QRect area(box->mapTo(form.get(), QPoint(0, 0)), box->size());
    for (int j = i + 1; j < 12; ++j) {
      const QCheckBox* other = form->category_box(j);
      EXPECT_FALSE(area.intersects(QRect(other->mapTo(form.get(), QPoint(0, 0)), other->size())))
          << i << " overlaps " << j;
    }
  }
  const QLabel* preview = form->findChild<QLabel*>("previewLine");
  ASSERT_NE(preview, nullptr);
  // The preview must be tall enough for its wrapped text at its current width, and no narrower
  // than its minimum hint.
  EXPECT_GE(preview->height(), preview->heightForWidth(preview->width()))
      << preview->text().toStdString();
  EXPECT_GE(preview->width(), preview->minimumSizeHint().width());
}

TEST_F(EditorDialogTest, IntelligentCategoriesInBoxOrderWithAWideBand) {
  auto form = Open<TIntelligence>();
  // Its lines have no test here: the editor says so where they are made.
  const QLabel* note = form->findChild<QLabel*>("noExpertNote");
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisibleTo(form.get()));
  EXPECT_TRUE(note->text().contains(QString::fromUtf8("容错范围")));
  // When KELTO_SCREENSHOT is set, the form is saved as an image at that path.
  if (const char* out = std::getenv("KELTO_SCREENSHOT"))
    form->grab().save(QString::fromLocal8Bit(out));
  QListWidget* list = form->condition_list();
  // Tick-all with remove lists all twelve categories in box order after "D|:". Untick-all with
  // keep gives "K|:".
  Press(form.get(), "tickAllButton");
  form->remove_button()->setChecked(true);
  Press(form.get(), "addButton");
  Press(form.get(), "untickAllButton");
  form->keep_button()->setChecked(true);
  Press(form.get(), "addButton");
  EXPECT_EQ(Rows(list),
            (Strings{"D|:条件过滤,组选过滤,奇数个数,码距过滤,加胆过滤,大数个数,和尾过滤,"
                     "数据类型,和值范围,012过滤,和值过滤,历史开奖",
                     "K|:"}));

  list->addItem(QString::fromUtf8("K|:和尾过滤,和尾过滤,不存在"));
  ClickRow(list, 2);
  // Of the two copies and one unknown name, only box 6 (the seventh category in the row above)
  // ends up ticked.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(form->category_box(i)->isChecked(), i == 6) << i;
  EXPECT_TRUE(form->keep_button()->isChecked());

  form->tolerance_box()->setChecked(true);
  // The upper bound accepts 300, and the block stores it as 300 % 256 = 44.
  form->upper_bound()->setValue(300);
  EXPECT_EQ(form->upper_bound()->value(), 300);
  Press(form.get(), "confirmButton");
  // Only the prefix is compared, since the category list after D| is long.
  EXPECT_EQ(Lines(Temp()).back().substr(0, std::string("智能过滤=E|0-300;D|").size()),
            "智能过滤=E|0-300;D|");
  std::unique_ptr<SharedMemoryBlock> block = SharedMemoryBlock::Open(kFileMapName, kFileMapSize);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->data()[kFileMapToleranceMaxOffset], 300 % 256);
  EXPECT_EQ(Posted(), Strings{"Intelligence"});
}

}  // namespace
}  // namespace kelto::editors
