#include "workbench/window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/program_folder.h"
#include "common/soft_info.h"
#include "common/text.h"
#include "database/database_path.h"
#include "ui/help_page.h"
#include "ui/message_box_prompter.h"
#include "ui/qt_file_dialogs.h"
#include "ui/wait_dialog_module.h"
#include "workbench/filterrun/filter_run.h"
#include "workbench/host/issue_list.h"
#include "workbench/host/module_calls.h"
#include "workbench/settings/settings_format.h"
#include "workbench/update/run_history.h"
#include "workbench/window/bet_grid.h"
#include "workbench/window/filter_tabs.h"
#include "workbench/window/message_hook.h"
#include "workbench/window/selection_panel.h"
#include "workbench/window/widget_style.h"

namespace kelto {
namespace {

constexpr const char* kCaption = "Kelto排列三Zerran";
constexpr const char* kSettingsFileFilter = "(设置文件).ksx (*.ksx)";

// The progress dialog deletes itself on Finish; the run only borrows it.
class BorrowedWaitDialog : public WaitDialog {
 public:
  explicit BorrowedWaitDialog(WaitDialog* dialog) : dialog_(dialog) {}
  void SetTotal(int total) override { dialog_->SetTotal(total); }
  void StepBy(int n) override { dialog_->StepBy(n); }
  void Finish() override { dialog_->Finish(); }

 private:
  WaitDialog* dialog_;
};

}  // namespace

TKelto3DMianFrm::TKelto3DMianFrm(const HostApplication* host, Prompter* prompter,
                                 FileDialogs* files, QWidget* parent)
    : QDialog(parent),
      own_prompter_(prompter ? nullptr : std::make_unique<ui::MessageBoxPrompter>(this)),
      prompter_(prompter ? *prompter : *own_prompter_),
      own_files_(files ? nullptr : std::make_unique<ui::QtFileDialogs>(this)),
      files_(files ? *files : *own_files_),
      session_(selection_, panel_, ProgramFolder() / kTempSettingsName),
      links_(std::make_unique<WebLinks>(SoftInfo{})) {
  if (host && host->icon) icon_ = *host->icon;
  if (!icon_.isNull()) setWindowIcon(icon_);
  host_ = HostApplication{qApp, this, &icon_, &selection_.bets()};
  base_caption_ = QString::fromUtf8(kCaption);
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

  BuildLayout();
  // Room for a long bet list, still inside a 1366x768 screen with its task bar.
  resize(QSize(1180, 700).expandedTo(minimumSizeHint()));
  InstallHook();
  if (std::optional<std::vector<std::string>> issues = LoadIssueList())
    selection_.SetIssueList(std::move(*issues));
  ShowDrawTime();
  selection_.ChooseDirect();
  ShowGame();
  Render();
  // Last, so that a constructor that throws leaves no reporter pointing into this window.
  outer_entry_reporter_ = SetEntryFailureReporter(EntryFailuresTo(prompter_));
}

TKelto3DMianFrm::~TKelto3DMianFrm() { SetEntryFailureReporter(std::move(outer_entry_reporter_)); }

void TKelto3DMianFrm::BuildLayout() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(4, 2, 4, 4);
  root->setSpacing(3);
  BuildMenus();
  root->setMenuBar(menu_bar_);
  root->addWidget(BuildToolBar());

  // Below its natural size the window scrolls instead of squeezing its controls into each other.
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("bodyScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  auto* body = new QHBoxLayout(content);
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(4);
  auto* left = new QVBoxLayout;
  left->setSpacing(3);
  selection_panel_ = new SelectionPanel(
      selection_, {[this] { Render(); }, [this] { ShowDrawTime(); }, [this] { Generate(); }});
  left->addWidget(selection_panel_);
  filter_tabs_ = new FilterTabs(panel_, fields_,
                                {[this] { Render(); }, [this](int row) { OpenRowEditor(row); },
                                 [this](std::string_view page) { OpenHelp(page); }});
  left->addWidget(filter_tabs_, 1);

  auto* bottom = new QHBoxLayout;
  check_button_ = new QPushButton(QStringLiteral("历史验证"));
  check_button_->setToolTip(QStringLiteral("用当前过滤条件验证历史开奖"));
  filter_button_ = new QPushButton(QStringLiteral("过滤"));
  filter_button_->setToolTip(QStringLiteral("过滤投注结果 (F6)"));
  bottom->addWidget(check_button_);
  bottom->addWidget(filter_button_);
  bottom->addStretch();
  auto* open_scheme = new QPushButton(QStringLiteral("打开方案"));
  auto* save_scheme = new QPushButton(QStringLiteral("保存方案"));
  auto* third = new QPushButton(QStringLiteral("方案"));
  third->setEnabled(false);  // the third picture button has no command
  for (QPushButton* b : {open_scheme, save_scheme, third}) bottom->addWidget(b);
  connect(open_scheme, &QPushButton::clicked, this, [this] { OpenScheme(); });
  connect(save_scheme, &QPushButton::clicked, this, [this] { SaveScheme(); });
  left->addLayout(bottom);
  connect(check_button_, &QPushButton::clicked, this, [this] { CheckOut(); });
  connect(filter_button_, &QPushButton::clicked, this, [this] { Filter(); });
  body->addLayout(left, 1);

  auto* result_box = new QGroupBox(QStringLiteral("投注结果输出"));
  auto* result_layout = new QVBoxLayout(result_box);
  result_layout->setContentsMargins(3, 2, 3, 3);
  bet_grid_ = new BetGrid(selection_, prompter_, [this] { Render(); });
  result_layout->addWidget(bet_grid_);
  result_box->setFixedWidth(252);
  body->addWidget(result_box);
  content->setMinimumSize(content->minimumSizeHint());
  scroll->setWidget(content);
  root->addWidget(scroll, 1);
  // After each run: bets before and after, the time and the rows that removed most, and any
  // notice of the run; also why a command could not act.
  status_bar_ = new QStatusBar;
  status_bar_->setObjectName(QStringLiteral("statusBar"));
  status_bar_->setSizeGripEnabled(false);
  game_label_ = new QLabel;
  game_label_->setObjectName(QStringLiteral("gameLabel"));
  game_label_->setContentsMargins(0, 0, 8, 0);  // clear of the window's edge
  status_bar_->addPermanentWidget(game_label_);
  root->addWidget(status_bar_);
}

void TKelto3DMianFrm::ShowStatus(const std::string& text) { status_bar_->showMessage(Qs(text)); }

void TKelto3DMianFrm::Render() {
  selection_panel_->Render();
  bet_grid_->Render();
  filter_tabs_->Render();
  // Only the button waits for the first generation; the menu item (F6) runs on any list.
  filter_button_->setEnabled(selection_.buttons().filter);
  const auto steps = [](const char* caption, std::size_t n) {
    return n == 0 ? QString::fromUtf8(caption)
                  : QStringLiteral("%1（%2步）").arg(QString::fromUtf8(caption)).arg(n);
  };
  undo_action_->setText(steps("过滤恢复", selection_.undo_steps()));
  redo_action_->setText(steps("过滤重做", selection_.redo_steps()));
  redo_action_->setEnabled(selection_.redo_steps() > 0);
}

void TKelto3DMianFrm::ShowDrawTime() {
  if (std::optional<std::string> label = DrawTimeLabel(selection_.issue())) {
    selection_panel_->ShowDrawTime(Qs(*label));
  }
}

QAction* TKelto3DMianFrm::FindAction(const QString& caption) const {
  for (QAction* action : findChildren<QAction*>()) {
    QString text = action->text();
    text.remove(QLatin1Char('&'));
    // "过滤恢复（3步）" is found as "过滤恢复".
    if (const qsizetype note = text.indexOf(QStringLiteral("（")); note > 0) text.truncate(note);
    if (text.trimmed() == caption) return action;
  }
  return nullptr;
}

bool TKelto3DMianFrm::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  if (event->type() == QEvent::WindowActivate) OnActivated();
  return handled;
}

void TKelto3DMianFrm::OnActivated() {
  if (!activated_once_) {
    activated_once_ = true;
    SoftInfo info;
    std::string error;
    if (!ReadSoftInfo(SoftInfoPath(), info, error)) {
      prompter_.Tell(error, kApplicationTitle, PromptIcon::kError);
      return;
    }
    version_ = Qs(info.version);
    ShowGame();
    links_ = std::make_unique<WebLinks>(std::move(info));
  }
  // Only the return from a module window reloads: a message box or file dialog of the window's own
  // also activates it on closing, and reloading then would throw away the picks made since the last
  // commit of ~Temp.ksx.
  if (!reload_on_activation_) return;
  reload_on_activation_ = false;
  session_.Activate();
  // Only the first reload, at start: later a drawn issue is the user's own pick (to see how a setup
  // would have done).
  if (!start_issue_checked_) {
    start_issue_checked_ = true;
    LeaveDrawnIssue();
  }
  ShowDrawTime();
  Render();
}

void TKelto3DMianFrm::LeaveDrawnIssue() {
  const std::string stored = selection_.issue();
  const std::optional<std::string> open = OpenIssueInsteadOf(stored);
  if (!open || !selection_.SelectIssue(*open)) return;
  session_.SaveTemp();
  ShowStatus("上次设置的投注期号 " + stored + " 已经开奖，已改为当前期号 " + *open +
             "，其余设置不变。");
}

void TKelto3DMianFrm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_P && event->modifiers() == Qt::NoModifier) {
    OpenHelp("bound.html");
    return;
  }
  QDialog::keyPressEvent(event);
}

void TKelto3DMianFrm::done(int result) {
  if (!cancel_posted_) {
    cancel_posted_ = true;
    // No window carries the launcher's old title, so the message goes to the application, where the
    // launcher's handler ends the program.
    messages::Post(nullptr, messages::Register("Cancel"));
  }
  QDialog::done(result);
}

void TKelto3DMianFrm::Generate() {
  session_.GenerateAndCommit(prompter_);
  Render();
}

void TKelto3DMianFrm::Filter() {
  std::optional<DrawHistory> history;
  if (std::optional<std::int64_t> issue = text::ParseDecimal(text::Trim(selection_.issue()))) {
    // Draws whose characteristics are missing get them first; a run never judges on empty ones.
    RunHistory read = ReadRunHistory(DataBasePath(), *issue);
    if (!read.draws) {
      ShowStatus(read.error);
      prompter_.Tell(read.error, kSystemTitle, PromptIcon::kWarning);
      return;
    }
    history = std::move(read.draws);
  }
  const WaitDialogFactory wait = [this]() -> std::unique_ptr<WaitDialog> {
    WaitDialog* dialog = ui::OpenWaitDialog(ui::WaitModule::kFilter, this);
    if (!dialog) return nullptr;
    return std::make_unique<BorrowedWaitDialog>(dialog);
  };
  const FilterRunSummary summary =
      RunFilter(selection_, panel_, history ? *history : DrawHistory{}, prompter_, wait);
  if (summary.ran) ShowStatus(FilterRunStatus(summary));
  Render();
}

void TKelto3DMianFrm::OpenRowEditor(int row) {
  const std::vector<const RowModule*> editors = RowEditors(row);
  if (editors.empty()) return;
  if (editors.size() == 1) return OpenRowModule(*editors.front());
  QMenu menu(this);
  menu.setObjectName("rowEditorMenu");
  for (const RowModule* editor : editors) {
    std::string_view caption = editor->caption;
    if (caption.empty()) caption = FilterRow(row).key;
    menu.addAction(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
  }
  QWidget* button = filter_tabs_->row(row).settings;
  // The editor runs after the menu has closed.
  if (QAction* chosen = menu.exec(button->mapToGlobal(QPoint(0, button->height()))))
    OpenRowModule(*editors[static_cast<std::size_t>(menu.actions().indexOf(chosen))]);
}

void TKelto3DMianFrm::OpenRowModule(const RowModule& module) {
  HostModule([&] { return CallRowModule(module, &host_, selection_.issue()); });
}

void TKelto3DMianFrm::CheckOut() {
  HostModule([&] { return CallCheckOut(&host_, selection_.issue()); });
}

void TKelto3DMianFrm::PrizeQuery() {
  HostModule([&] { return CallPrize(&host_, selection_.bet_list(), prompter_); });
}

void TKelto3DMianFrm::HostModule(const std::function<bool()>& call) {
  // The module reads the setup from ~Temp.ksx and the window reloads that file when the module
  // returns: what the user changed since the last commit (a range, a tick) must be in it first, or
  // the reload would undo it.
  session_.SaveTemp();
  const bool called = call();
  reload_on_activation_ = called || reload_on_activation_;
  if (!called) {
    // A feature whose module is not installed says so, every time it is asked for.
    if (const std::string why = ModuleCallFailure(); !why.empty()) ShowStatus(why);
  }
}

void TKelto3DMianFrm::OpenHelp(std::string_view page) {
  if (ui::OpenHelpPage(page)) return;
  prompter_.Tell("无法用浏览器打开帮助页面，请直接打开这个文件：\n" + HelpPagePath(page).string(),
                 kSystemTitle, PromptIcon::kInformation);
}

void TKelto3DMianFrm::OpenVendorPage(VendorSite site, std::string_view path) {
  const std::string url = links_->PageUrl(site, path, prompter_);
  if (!url.empty()) QDesktopServices::openUrl(QUrl(Qs(url)));
}

void TKelto3DMianFrm::SaveSettingsFile() {
  const std::string folder = (ProgramFolder() / "Schemas").string();
  const std::optional<std::string> path = files_.AskSavePath(
      {}, folder, DefaultSettingsFileName(selection_.issue()), kSettingsFileFilter, {});
  if (!path) return;
  std::string error;
  if (!session_.SaveUserFile(*path, prompter_, &error) && !error.empty()) {
    prompter_.Tell(error, kSystemTitle, PromptIcon::kError);
  }
}

void TKelto3DMianFrm::OpenSettingsFile() {
  const std::string folder = (ProgramFolder() / "Schemas").string();
  const std::optional<std::string> path = files_.AskOpenPath({}, folder, kSettingsFileFilter);
  // The setup is replaced only by a file that was read: a cancelled dialog, a missing or a refused
  // file leave everything, the condition fields included, as it was.
  if (!path || session_.OpenUserFile(*path, prompter_) != SettingsSession::Opened::kLoaded) return;
  fields_.Reset();
  ShowDrawTime();
  Render();
}

void TKelto3DMianFrm::RefreshIssueList() {
  // A database that cannot be read leaves the list as it is; the first item is chosen either way.
  if (std::optional<std::vector<std::string>> issues = LoadIssueList())
    selection_.SetIssueList(std::move(*issues));
  else
    selection_.SelectFirstIssue();
  ShowDrawTime();
  Render();
}

void TKelto3DMianFrm::StartTool(std::initializer_list<const char*> programs, const QString& what) {
  for (const char* program : programs) {
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(program));
    if (!found.isEmpty() && QProcess::startDetached(found, {})) return;
  }
  prompter_.Tell(QStringLiteral("没有找到%1程序。").arg(what).toStdString(), kSystemTitle,
                 PromptIcon::kInformation);
}

}  // namespace kelto
