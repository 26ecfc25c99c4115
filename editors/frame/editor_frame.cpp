/*
 * Builds the dialog every filter editor derives from, and moves its conditions between the
 * controls, settings files and the workbench. The constructor wires the services, registers the
 * three messages and builds the shared widgets for the subclass to place; the subclass then calls
 * StartUp, which loads its entry from the temp settings file. List and band changes call
 * RefreshPreview, which uses BetPreview to count how many bets the hand-over text keeps. Confirm
 * saves the entry to the temp file, fills the shared block and posts a message to the workbench
 * window, and HostBetList publishes the calling host's bet list through a file-wide pointer.
 */
#include "editors/frame/editor_frame.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/module_contract.h"
#include "common/program_folder.h"
#include "ui/message_box_prompter.h"
#include "ui/qt_file_dialogs.h"

namespace kelto::editors {
namespace {

// Compared with both the object name and the window title of each top-level widget to find the
// workbench.
constexpr char kWorkbenchTitle[] = "Kelto3DMianFrm";
constexpr char kSettingsFilter[] = "过滤设置文件(*.flr)";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// SP_CustomBase serves as the no-icon default. Auto-default is switched off so that Enter in the
// dialog does not click whichever button last had focus.
QPushButton* MakeButton(const char* caption, const char* name, QWidget* parent,
                        QStyle::StandardPixmap icon = QStyle::SP_CustomBase) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromUtf8(name));
  if (icon != QStyle::SP_CustomBase) button->setIcon(button->style()->standardIcon(icon));
  button->setAutoDefault(false);
  return button;
}

// The bet list installed by the innermost live HostBetList; null when none is live.
const std::vector<std::string>* g_host_bets = nullptr;

}  // namespace

// Remembers the pointer in force before it, so scopes nest: an inner scope's destructor puts the
// outer host's list back. A null host installs null.
HostBetList::HostBetList(const HostApplication* host) : previous_(g_host_bets) {
  g_host_bets = host ? host->bets : nullptr;
}

HostBetList::~HostBetList() { g_host_bets = previous_; }

const std::vector<std::string>* HostBetList::Current() { return g_host_bets; }

// Returns the first top-level widget whose object name or title equals kWorkbenchTitle, or null
// when none matches.
QWidget* WorkbenchWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String(kWorkbenchTitle) ||
        w->windowTitle() == QLatin1String(kWorkbenchTitle)) {
      return w;
    }
  }
  return nullptr;
}

// Services start out as the dialog's own message boxes and file dialogs, which tests may swap
// afterwards. The three message ids come from the base name and from the base with "Cancel" and
// "Null" appended, for Confirm and Exit.
EditorFrame::EditorFrame(EditorInfo info, QWidget* parent)
    : QDialog(parent), info_(std::move(info)) {
  setWindowTitle(Q(info_.caption));
  own_prompter_ = std::make_unique<ui::MessageBoxPrompter>(this);
  own_files_ = std::make_unique<ui::QtFileDialogs>(this);
  services_.prompter = own_prompter_.get();
  services_.files = own_files_.get();
  message_ = messages::Register(info_.message_base);
  cancel_message_ = messages::Register(info_.message_base + "Cancel");
  null_message_ = messages::Register(info_.message_base + "Null");
  BuildSharedWidgets();
}

EditorFrame::~EditorFrame() = default;

// Only non-null entries replace the current ones, so a test can script message boxes and keep the
// real file dialogs; an empty open_help leaves the current one.
void EditorFrame::SetServicesForTesting(const EditorServices& services) {
  if (services.prompter) services_.prompter = services.prompter;
  if (services.files) services_.files = services.files;
  if (services.open_help) services_.open_help = services.open_help;
}

void EditorFrame::BuildSharedWidgets() {
  list_panel_ = new QWidget(this);
  list_ = new QListWidget(list_panel_);
  list_->setObjectName("conditionList");
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  status_ = new QLabel(QString::fromUtf8("当前序号：0    条件个数：0"), list_panel_);
  status_->setObjectName("statusLine");
  auto* list_layout = new QVBoxLayout(list_panel_);
  list_layout->setContentsMargins(0, 0, 0, 0);
  list_layout->addWidget(list_, 1);
  list_layout->addWidget(status_);
  preview_ = new QLabel(QString::fromStdString(BetPreview::Caption(0, 0)), list_panel_);
  preview_->setObjectName("previewLine");
  list_layout->addWidget(preview_);
  // Every change to the list model (inserts, removals, text edits or a clear) recomputes the
  // preview.
  QAbstractItemModel* rows = list_->model();
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(rows, signal, this, [this] { RefreshPreview(); });
  connect(rows, &QAbstractItemModel::dataChanged, this, [this] { RefreshPreview(); });
  connect(rows, &QAbstractItemModel::modelReset, this, [this] { RefreshPreview(); });
  // A click anywhere in the list, on a row or beside the rows, puts the selection back into the
  // controls; it runs once the list has updated its selection.
  list_->viewport()->installEventFilter(this);

  keep_ = new QRadioButton(QString::fromUtf8("保留"), this);
  keep_->setObjectName("keepRadio");
  remove_ = new QRadioButton(QString::fromUtf8("滤除"), this);
  remove_->setObjectName("removeRadio");
  auto* choice = new QButtonGroup(this);
  choice->addButton(keep_);
  choice->addButton(remove_);
  keep_->setChecked(true);

  list_buttons_ = new QWidget(this);
  auto* buttons = new QVBoxLayout(list_buttons_);
  buttons->setContentsMargins(0, 0, 0, 0);
  QPushButton* add = MakeButton("添加=>", "addButton", list_buttons_, QStyle::SP_ArrowRight);
  QPushButton* modify =
      MakeButton("更改=>", "modifyButton", list_buttons_, QStyle::SP_BrowserReload);
  QPushButton* remove =
      MakeButton("删除", "deleteButton", list_buttons_, QStyle::SP_DialogDiscardButton);
  QPushButton* clear = MakeButton("全删", "clearButton", list_buttons_, QStyle::SP_TrashIcon);
  buttons->addStretch(1);
  for (QPushButton* b : {add, modify, remove, clear}) buttons->addWidget(b);
  buttons->addStretch(1);
  connect(add, &QPushButton::clicked, this, &EditorFrame::Add);
  connect(modify, &QPushButton::clicked, this, &EditorFrame::Modify);
  connect(remove, &QPushButton::clicked, this, &EditorFrame::DeleteSelected);
  connect(clear, &QPushButton::clicked, this, &EditorFrame::DeleteAll);

  bottom_row_ = new QWidget(this);
  auto* bottom = new QHBoxLayout(bottom_row_);
  bottom->setContentsMargins(0, 0, 0, 0);
  tolerance_box_ = new QCheckBox(QString::fromUtf8("容错"), bottom_row_);
  tolerance_box_->setObjectName("toleranceBox");
  lower_ = new QSpinBox(bottom_row_);
  lower_->setObjectName("lowerBound");
  upper_ = new QSpinBox(bottom_row_);
  upper_->setObjectName("upperBound");
  // Both bounds run from 0 to info_.max_bound and stay disabled until the tolerance box is ticked.
  for (QSpinBox* bound : {lower_, upper_}) {
    bound->setRange(0, info_.max_bound);
    bound->setValue(0);
    bound->setEnabled(false);
  }
  // Ticking the box enables the bounds and refreshes the preview, since the band's line enters the
  // hand-over text only while it is on.
  connect(tolerance_box_, &QCheckBox::toggled, this, [this](bool on) {
    lower_->setEnabled(on);
    upper_->setEnabled(on);
    RefreshPreview();
  });
  for (QSpinBox* bound : {lower_, upper_})
    connect(bound, &QSpinBox::valueChanged, this, [this] { RefreshPreview(); });
  bottom->addWidget(tolerance_box_);
  bottom->addWidget(lower_);
  bottom->addWidget(new QLabel(QString::fromUtf8("≤本级容错≤"), bottom_row_));
  bottom->addWidget(upper_);
  bottom->addStretch(1);
  QPushButton* save = MakeButton("保存", "saveButton", bottom_row_, QStyle::SP_DialogSaveButton);
  QPushButton* load = MakeButton("调出", "loadButton", bottom_row_, QStyle::SP_DialogOpenButton);
  QPushButton* confirm =
      MakeButton("确认", "confirmButton", bottom_row_, QStyle::SP_DialogOkButton);
  exit_ = MakeButton("退出", "exitButton", bottom_row_, QStyle::SP_DialogCancelButton);
  QPushButton* help = MakeButton(info_.help_caption.c_str(), "helpButton", bottom_row_,
                                 QStyle::SP_DialogHelpButton);
  for (QPushButton* b : {save, load, confirm, exit_, help}) bottom->addWidget(b);
  connect(save, &QPushButton::clicked, this, [this] { SaveFile(); });
  connect(load, &QPushButton::clicked, this, [this] { LoadFile(); });
  connect(confirm, &QPushButton::clicked, this, &EditorFrame::Confirm);
  connect(exit_, &QPushButton::clicked, this, &EditorFrame::Exit);
  connect(help, &QPushButton::clicked, this, &EditorFrame::Help);
}

// Runs only if the temp settings file exists: the preview's bets are read from it together with
// the host's list, and the entry under TempKey() fills the list and band. The preview is refreshed
// either way.
void EditorFrame::StartUp() {
  const std::filesystem::path temp = ProgramFolder() / kTempSettingsName;
  std::error_code ec;
  if (std::filesystem::exists(temp, ec)) {
    preview_bets_ = BetPreview::FromSettingsFile(temp, HostBetList::Current());
    if (LoadEntryFrom(temp, TempKey())) SetLoadedStatus();
  }
  RefreshPreview();
}

void EditorFrame::RefreshPreview() {
  // With no rows the editor switches its row off: every bet stays.
  const std::vector<std::string> rows = Rows();
  // The kept count judges the same text the workbench receives, band line included, with the row's
  // line test.
  const std::size_t kept = rows.empty()
                               ? preview_bets_.bet_count()
                               : preview_bets_.Kept(HandOverText(Band(), rows), info_.test);
  preview_->setText(QString::fromStdString(
      BetPreview::Caption(preview_bets_.bet_count(), kept, preview_bets_.source())));
}

std::vector<std::string> EditorFrame::Rows() const {
  std::vector<std::string> rows;
  for (int i = 0; i < list_->count(); ++i) rows.push_back(list_->item(i)->text().toStdString());
  return rows;
}

ToleranceBand EditorFrame::Band() const {
  return {tolerance_box_->isChecked(), lower_->value(), upper_->value()};
}

// currentRow() is -1 when there is no current row, so the index shown is then 0; otherwise it is
// 1-based.
void EditorFrame::RefreshStatus() {
  status_->setText(QString::fromUtf8("当前序号：%1    条件个数：%2")
                       .arg(list_->currentRow() + 1)
                       .arg(list_->count()));
}

void EditorFrame::SetLoadedStatus() {
  status_->setText(QString::fromUtf8("当前序号：0    条件个数：%1").arg(list_->count()));
}

void EditorFrame::ShowFileError(const std::string& error) {
  prompter().Tell(error, kApplicationTitle, PromptIcon::kError);
}

// An empty temp_key falls back to the caption; both are members, so the returned reference
// outlives the call.
const std::string& EditorFrame::TempKey() const {
  return info_.temp_key.empty() ? info_.caption : info_.temp_key;
}

// The list is cleared before the read, so a failed read leaves it empty. The band is set only when
// the entry has one; otherwise the tolerance box keeps its state, which is why LoadFile resets it
// first. Each unparsable tolerance item gets its own warning, and its conditions still load.
bool EditorFrame::LoadEntryFrom(const std::filesystem::path& path, const std::string& key) {
  list_->clear();
  FilterEntryContent content;
  std::string error;
  if (!LoadFilterEntryFile(path, key, content, error)) {
    ShowFileError(error);
    return false;
  }
  if (content.band) {
    tolerance_box_->setChecked(true);
    lower_->setValue(content.band->lower);
    upper_->setValue(content.band->upper);
  }
  for (const std::string& row : content.conditions) list_->addItem(Q(row));
  for (const std::string& item : content.bad_tolerance_items) {
    prompter().Tell("容错设置“" + item + "”的上下限不是整数，已忽略该容错设置。", kSystemTitle,
                    PromptIcon::kWarning);
  }
  return true;
}

bool EditorFrame::SaveEntryTo(const std::filesystem::path& path, const std::string& key) {
  std::string error;
  if (SaveFilterEntryFile(path, key, Band(), Rows(), error)) return true;
  ShowFileError(error);
  return false;
}

void EditorFrame::Add() {
  std::optional<std::string> condition = BuildCondition();
  if (!condition) return;
  list_->addItem(Q(*condition));
  if (info_.refresh_status_after_edit) RefreshStatus();
}

// Targets the lowest-index selected row, not the current one; with nothing selected it returns
// before asking the editor for a condition, so no refusal message appears.
void EditorFrame::Modify() {
  int first = -1;
  for (int i = 0; i < list_->count() && first < 0; ++i)
    if (list_->item(i)->isSelected()) first = i;
  if (first < 0) return;
  std::optional<std::string> condition = BuildCondition();
  if (!condition) return;
  list_->item(first)->setText(Q(*condition));
  if (!info_.refresh_status_after_edit) return;
  if (QListWidgetItem* focused = list_->currentItem()) focused->setSelected(true);
  RefreshStatus();
}

void EditorFrame::DeleteSelected() {
  // Walks from the end so that removing a row does not shift the indexes still to visit; takeItem
  // hands the item over, so it is deleted here.
  for (int i = list_->count() - 1; i >= 0; --i)
    if (list_->item(i)->isSelected()) delete list_->takeItem(i);
  if (info_.refresh_status_after_edit) RefreshStatus();
}

void EditorFrame::DeleteAll() {
  list_->clear();
  if (info_.refresh_status_after_edit) RefreshStatus();
}

void EditorFrame::PostMessage(int id) { messages::Post(WorkbenchWindow(), id); }

void EditorFrame::Confirm() {
  // Drops any handle from an earlier confirm of this form before opening a fresh one.
  file_map_.Close();
  // Without a block the confirm still goes on: the workbench then finds no block, or an old one.
  if (!file_map_.Open()) prompter().Tell("文件映射创建失败！");
  // The temp file is written first; if that fails, nothing is posted and the dialog stays open.
  if (!SaveEntryTo(ProgramFolder() / kTempSettingsName, TempKey())) return;
  const std::vector<std::string> rows = Rows();
  if (!rows.empty()) {
    file_map_.Fill(info_.caption, Band(), rows);
    // The workbench opens the block by name when it handles the message, after this form is gone.
    file_map_.KeepOpen();
    PostMessage(message_);
  } else {
    // With no rows nothing is filled: the handle is released and the Null message is posted
    // instead.
    file_map_.Close();
    PostMessage(null_message_);
  }
  accept();
}

void EditorFrame::Exit() {
  if (info_.exit_posts_cancel) {
    file_map_.Close();
    PostMessage(cancel_message_);
  }
  reject();
}

void EditorFrame::Help() {
  if (services_.open_help) services_.open_help(info_.help_page);
}

// Proposes a file named after the caption in the Schemas folder and saves under the caption key,
// not TempKey(), so a second editor's files carry its own caption.
void EditorFrame::SaveFile() {
  if (std::optional<std::string> path = files().AskSavePath(
          {}, (ProgramFolder() / "Schemas").string(), info_.caption, kSettingsFilter, {}))
    SaveEntryTo(*path, info_.caption);
}

// Cancelling the dialog changes nothing. Otherwise the editor's controls and the band are reset
// before the load, because LoadEntryFrom leaves the band as it is when the file has none. The
// loaded status is set even if the read failed.
void EditorFrame::LoadFile() {
  std::optional<std::string> path =
      files().AskOpenPath({}, (ProgramFolder() / "Schemas").string(), kSettingsFilter);
  if (!path) return;
  ResetControls();
  tolerance_box_->setChecked(false);
  lower_->setValue(0);
  upper_->setValue(0);
  lower_->setEnabled(false);
  upper_->setEnabled(false);
  LoadEntryFrom(*path, info_.caption);
  SetLoadedStatus();
}

bool EditorFrame::eventFilter(QObject* watched, QEvent* event) {
  // Only releases on the list's viewport schedule the call; every event is still passed on to the
  // base filter.
  if (watched == list_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    QMetaObject::invokeMethod(
        this, [this] { ShowClickedRow(); }, Qt::QueuedConnection);
  }
  return QDialog::eventFilter(watched, event);
}

void EditorFrame::keyPressEvent(QKeyEvent* event) {
  // Escape works the exit button, as the dialog's cancel button; the close box only closes.
  if (event->key() == Qt::Key_Escape) {
    exit_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace kelto::editors
