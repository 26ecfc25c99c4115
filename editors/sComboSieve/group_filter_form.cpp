/*
 * Builds the group-selection editor on top of EditorFrame, which supplies the keep and remove
 * buttons, the condition list, its buttons and the bottom row. Numbers come into the left-hand
 * list from a bet-scheme file, and can be exported, deleted or cleared there. BuildCondition turns
 * all listed numbers into a single K| or D| line through Condition. Modify rewrites the first
 * selected condition from the selected numbers, and ShowClickedRow merges a clicked condition's
 * numbers back into the list. The constructor calls StartUp only after all panels are laid out.
 */
#include "editors/sComboSieve/group_filter_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/program_folder.h"
#include "editors/frame/delimited_text.h"
#include "editors/frame/editor_identity.h"
#include "workbench/schemes/scheme_file.h"

namespace kelto::editors {
namespace {

constexpr char kNoNumbers[] = "请导入直选投注方案！";
constexpr char kNoneSelected[] = "请至少选中一行！";
// Two entries in Qt's ";;"-separated filter form, one per file suffix.
constexpr char kSchemeFilter[] = "投注方案文件(*.txt);;投注方案文件(*.kpx)";

EditorInfo GroupInfo() {
  EditorInfo info = EditorInfoFor(manifest::kGroupEditor);
  info.help_page = "group.html";
  info.max_bound = 32767;
  return info;
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromUtf8(name));
  // Stops the button from becoming the dialog's default when focused, so Enter does not import,
  // export, delete or clear.
  b->setAutoDefault(false);
  return b;
}

std::string Join(const std::vector<std::string>& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + values[i];
  return out;
}

}  // namespace

TGroupFilter::TGroupFilter(QWidget* parent) : EditorFrame(GroupInfo(), parent) {
  setObjectName("TGroupFilter");
  setFixedSize(652, 350);

  auto* numbers_box = new QGroupBox(QString::fromUtf8("组选过滤"), this);
  numbers_ = new QListWidget(numbers_box);
  numbers_->setObjectName("numberList");
  // Extended selection lets Modify and DeleteNumbers act on several numbers at once.
  numbers_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  QPushButton* import = Button("导入", "importButton", numbers_box);
  QPushButton* export_ = Button("导出", "exportButton", numbers_box);
  QPushButton* remove = Button("删除", "deleteNumbersButton", numbers_box);
  QPushButton* clear = Button("全清", "clearNumbersButton", numbers_box);
  connect(import, &QPushButton::clicked, this, &TGroupFilter::Import);
  connect(export_, &QPushButton::clicked, this, &TGroupFilter::Export);
  connect(remove, &QPushButton::clicked, this, &TGroupFilter::DeleteNumbers);
  connect(clear, &QPushButton::clicked, this, &TGroupFilter::ClearNumbers);
  auto* number_buttons = new QHBoxLayout;
  for (QPushButton* b : {import, export_, remove, clear}) number_buttons->addWidget(b);
  auto* numbers_layout = new QVBoxLayout(numbers_box);
  numbers_layout->addWidget(numbers_, 1);
  numbers_layout->addLayout(number_buttons);

  auto* choice_box = new QGroupBox(QString::fromUtf8("符合条件的投注"), this);
  auto* choice_layout = new QHBoxLayout(choice_box);
  // The frame's own keep and remove buttons go into this box; Condition reads them and
  // ShowClickedRow sets them.
  choice_layout->addWidget(keep_button());
  choice_layout->addWidget(remove_button());

  // Nothing in the program changes this field; "Group3" in it would make the label "组3".
  type_field_ = new QLineEdit(QStringLiteral("Edit1"), this);
  type_field_->setObjectName("Edit1");
  type_field_->hide();

  auto* left = new QVBoxLayout;
  left->addWidget(numbers_box, 1);
  left->addWidget(choice_box);
  auto* note = new QLabel(QString::fromUtf8("注：与以上号码相同的投注将被保留或滤除"), this);
  auto* right = new QVBoxLayout;
  right->addWidget(ListPanel(), 1);
  right->addWidget(note);
  auto* middle = new QHBoxLayout;
  middle->addLayout(left, 2);
  middle->addWidget(ListButtons());
  middle->addLayout(right, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(middle, 1);
  layout->addWidget(BottomRow());

  StartUp();
}

std::string TGroupFilter::TypeLabel() const {
  // Any text other than exactly "Group3", including the initial "Edit1", gives 组6.
  return type_field_->text() == QLatin1String("Group3") ? "组3" : "组6";
}

std::vector<std::string> TGroupFilter::Numbers(bool selected_only) const {
  std::vector<std::string> numbers;
  // Keeps list order. With `selected_only` false, every row counts, selected or not.
  for (int i = 0; i < numbers_->count(); ++i)
    if (!selected_only || numbers_->item(i)->isSelected())
      numbers.push_back(numbers_->item(i)->text().toStdString());
  return numbers;
}

std::optional<std::string> TGroupFilter::Condition(const std::vector<std::string>& numbers) {
  // Always returns a line: with keep checked, {"123", "456"} gives "K|组6:123,456", and an empty
  // vector gives "K|组6:".
  return std::string(keep_button()->isChecked() ? "K|" : "D|") + TypeLabel() + ":" + Join(numbers);
}

std::optional<std::string> TGroupFilter::BuildCondition() {
  // An empty list is refused with a prompt. Otherwise all numbers go in, whatever is selected.
  if (numbers_->count() == 0) {
    prompter().Tell(kNoNumbers);
    return std::nullopt;
  }
  return Condition(Numbers(false));
}

void TGroupFilter::Modify() {
  if (numbers_->count() == 0) {
    prompter().Tell(kNoNumbers);
    return;
  }
  const std::vector<std::string> selected = Numbers(true);
  if (selected.empty()) {
    prompter().Tell(kNoneSelected);
    return;
  }
  const std::optional<std::string> condition = Condition(selected);
  QListWidget* list = condition_list();
  // Only the first selected condition row is overwritten. With none selected, the list stays as it
  // was.
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->isSelected()) {
      list->item(i)->setText(QString::fromStdString(*condition));
      break;
    }
  }
  if (QListWidgetItem* focused = list->currentItem()) focused->setSelected(true);
}

void TGroupFilter::ShowClickedRow() {
  std::string text;
  // The loop keeps the text of the last selected row. Any "K|" in that text checks keep, otherwise
  // remove is checked. With no selection the text is empty, so remove gets checked and nothing is
  // added.
  for (int i = 0; i < condition_list()->count(); ++i)
    if (condition_list()->item(i)->isSelected())
      text = condition_list()->item(i)->text().toStdString();
  (text.find("K|") != std::string::npos ? keep_button() : remove_button())->setChecked(true);
  const std::size_t colon = text.find(':');
  const std::string list = colon == std::string::npos ? "" : text.substr(colon + 1);
  const std::vector<std::string> present = Numbers(false);
  std::vector<std::string> seen = present;
  // Pieces after the first colon are added unless already listed or already added: with 123
  // listed, "D|组6:123,456,456" adds 456 once.
  for (const std::string& piece : SplitDelimited(list, ',')) {
    if (std::find(seen.begin(), seen.end(), piece) != seen.end()) continue;
    numbers_->addItem(QString::fromStdString(piece));
    seen.push_back(piece);
  }
  if (numbers_->count() > 0) {
    // NoUpdate moves the current row to the last number without changing the selection.
    numbers_->setCurrentRow(numbers_->count() - 1, QItemSelectionModel::NoUpdate);
    numbers_->scrollToBottom();
  }
  RefreshStatus();
}

void TGroupFilter::Import() {
  std::optional<std::string> path =
      files().AskOpenPath({}, UserFilesFolder().string(), kSchemeFilter);
  if (!path) return;
  // The list is cleared as soon as a path is chosen, so a file that fails to read leaves it empty.
  // Cancelling leaves it untouched.
  numbers_->clear();
  schemes::SchemeText scheme;
  std::string error;
  if (!schemes::ReadSchemeFile(*path, scheme, &error)) {
    ShowFileError(error);
    return;
  }
  // Only bets come in: a line that is no bet would end up in a condition, where the straight
  // row's test stops reading at it. Such lines are left out and counted, as the workbench does.
  for (const std::string& bet : scheme.bets) numbers_->addItem(QString::fromStdString(bet));
  // The bets read in are kept even when some lines were skipped; the notice only reports the
  // count.
  if (scheme.skipped > 0)
    prompter().Tell(schemes::SkippedLinesNotice(scheme.skipped), kSystemTitle,
                    PromptIcon::kInformation);
}

void TGroupFilter::Export() {
  if (numbers_->count() == 0) return;
  // Both kinds are offered with .txt first, yet a name typed without a suffix becomes a .kpx file.
  std::optional<std::string> path =
      files().AskSavePath({}, UserFilesFolder().string(), {}, kSchemeFilter, "kpx");
  if (!path) return;
  std::string error;
  // Writes every number, selected or not.
  if (!schemes::WriteSchemeFile(*path, Numbers(false), &error)) ShowFileError(error);
}

void TGroupFilter::DeleteNumbers() {
  // Walks backwards so takeItem does not shift the rows still to visit. takeItem hands the item
  // over, so it is deleted here.
  for (int i = numbers_->count() - 1; i >= 0; --i)
    if (numbers_->item(i)->isSelected()) delete numbers_->takeItem(i);
}

void TGroupFilter::ClearNumbers() { numbers_->clear(); }

}  // namespace kelto::editors
