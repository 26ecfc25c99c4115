/*
 * The history validation dialog: it lays out a count box, run button, report panel and save,
 * close, help and backtest buttons, and hands each run to its CheckoutSession. The session returns
 * ok, a message, a summary and a report index, which the ReportPanel pages through. A run starts
 * from a zero-delay timer after the first show, from the run button, and from later window
 * activations. Four flags keep the activation handler from starting a run while one is pending or
 * in progress, or while its dialogs still hold focus. The session is closed once, in done or else
 * in the destructor.
 */
#include "validation/sBackCheck/checkout_form.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/game.h"
#include "common/host.h"
#include "common/module_manifest.h"
#include "common/modules.h"
#include "common/short_string.h"
#include "ui/help_page.h"
#include "ui/wait_dialog_module.h"
#include "validation/sBackCheck/report_panel.h"

namespace kelto::validation {
TfCheckout::TfCheckout(std::filesystem::path program_folder, std::filesystem::path database,
                       std::string issue, Prompter& prompter, FileDialogs& files, QWidget* parent)
    : QDialog(parent),
      session_(std::move(program_folder), std::move(database), std::move(issue)),
      prompter_(prompter),
      files_(files) {
  setObjectName("TfCheckout");
  setWindowTitle(QStringLiteral("历史验证"));
  setModal(true);
  resize(720, 560);

  // The report itself stays as it is; the heading says whose draws it checks.
  auto* intro =
      new QLabel(QStringLiteral("历史数据校验（%1）：对当前选择期号以前的历史开奖号码进行校验。")
                     .arg(QString::fromUtf8(CurrentGame().caption.data(),
                                            static_cast<qsizetype>(CurrentGame().caption.size()))));
  count_ = new QSpinBox;
  count_->setObjectName("countBox");
  // Sixty draws is the starting window; RunOnce lowers the value when fewer draws exist before the
  // issue.
  count_->setRange(0, 32767);
  count_->setValue(60);
  run_ = new QPushButton(QStringLiteral("校验"));
  run_->setObjectName("runButton");
  panel_ = new ReportPanel(&prompter_);
  panel_->setObjectName("reportPanel");
  save_ = new QPushButton(QStringLiteral("保存"));
  save_->setObjectName("saveButton");
  auto* close = new QPushButton(QStringLiteral("关闭"));
  close->setObjectName("closeButton");
  auto* help = new QPushButton(QStringLiteral("帮助"));
  help->setObjectName("helpButton");
  auto* backtest = new QPushButton(QStringLiteral("收益回测"));
  backtest->setObjectName("backtestButton");

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("校验前：")));
  top->addWidget(count_);
  top->addWidget(new QLabel(QStringLiteral("期")));
  top->addWidget(run_);
  top->addStretch();
  top->addWidget(backtest);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(save_);
  bottom->addWidget(close);
  bottom->addWidget(help);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(top);
  layout->addWidget(panel_, 1);
  layout->addLayout(bottom);
  status_ = new QStatusBar;
  status_->setObjectName("statusBar");
  status_->setSizeGripEnabled(false);
  layout->addWidget(status_);

  connect(run_, &QPushButton::clicked, this, &TfCheckout::RunValidation);
  connect(save_, &QPushButton::clicked, this, &TfCheckout::SaveReport);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, &TfCheckout::OpenHelp);
  connect(backtest, &QPushButton::clicked, this, &TfCheckout::OpenBacktest);
  // Save stays off until RunOnce shows a report, and goes off again whenever a run fails.
  save_->setEnabled(false);
}

// Closes the session only when done has not already done so, so Close is never called twice.
TfCheckout::~TfCheckout() {
  if (!closed_) session_.Close();
}

bool TfCheckout::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  // Events other than activation keep the base class's result and trigger nothing.
  if (event->type() != QEvent::WindowActivate) return handled;
  // Every activation runs the validation again, except the one that only hands the window back
  // after its own run: the run's progress dialog and message boxes take the activation away, and
  // running again when they give it back would never end. The first run is the show's.
  if (running_ || first_run_pending_) return handled;
  if (skip_next_activation_) {
    skip_next_activation_ = false;
    return handled;
  }
  RunValidation();
  return handled;
}

void TfCheckout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A show event comes each time the window is shown again; only the first schedules the automatic
  // run.
  if (shown_once_) return;
  shown_once_ = true;
  // Holds off activation-driven runs until the timer's run starts, since the activation that comes
  // with the show would otherwise start a second run.
  first_run_pending_ = true;
  // After the window is on screen, so the wait dialog has something to sit on.
  QTimer::singleShot(0, this, &TfCheckout::RunValidation);
}

void TfCheckout::RunValidation() {
  first_run_pending_ = false;
  // While running_ is set, activations caused by the wait dialog or message boxes coming and going
  // return early in event.
  running_ = true;
  RunOnce();
  running_ = false;
  // A dialog of the run still holds the activation: its return is not the user's.
  skip_next_activation_ = isVisible() && !isActiveWindow();
}

void TfCheckout::RunOnce() {
  // The button is off for the run's length and is turned back on for both outcomes.
  run_->setEnabled(false);
  // The session is given a factory rather than a dialog, so it opens the wait dialog, parented to
  // this window, only when it calls for one.
  const CheckoutRun run = session_.Run(count_->value(), [this]() -> WaitDialog* {
    return ui::OpenWaitDialog(ui::WaitModule::kVerify, this);
  });
  run_->setEnabled(true);
  // On failure the panel is emptied and Save disabled, so nothing from an earlier run stays on
  // show.
  if (!run.ok) {
    panel_->Clear();
    save_->setEnabled(false);
    prompter_.Tell(run.message, kSystemTitle, PromptIcon::kError);
    return;
  }
  // Fewer draws than asked for: the box shows how many the statistics are over.
  if (run.summary.draw_count < count_->value()) count_->setValue(run.summary.draw_count);
  panel_->ShowReport(session_.report_path(), run.index);
  save_->setEnabled(true);
  // The notice comes after the report is on screen; it is non-empty only when the statistical
  // items hit the expansion bound.
  if (!run.summary.notice.empty())
    prompter_.Tell(run.summary.notice, kSystemTitle, PromptIcon::kInformation);
}

void TfCheckout::SaveReport() {
  const std::optional<std::string> chosen =
      files_.AskSavePath({}, {}, "Kelto3DVelkan过滤条件验证结果", "Web 文档(*.html)", {});
  // A cancelled dialog or an empty answer leaves everything as it was.
  if (!chosen || chosen->empty()) return;
  std::filesystem::path path(*chosen);
  // Example: "result" becomes "result.html", while "result.htm" keeps its own extension.
  if (!path.has_extension()) path += ".html";
  std::string message;
  if (!session_.Save(path, message)) {
    prompter_.Tell(message, kSystemTitle, PromptIcon::kError);
    return;
  }
  // A successful save is reported only in the status bar, without a message box.
  status_->showMessage(QString::fromStdString(SavedFileNotice("验证报告", path.string())));
}

void TfCheckout::OpenHelp() { ui::OpenHelpPageOrSay("historycheckout.html", prompter_); }

void TfCheckout::OpenBacktest() {
  const ModuleSpec& spec = manifest::kBacktest;
  const std::filesystem::path module = modules::ModulePath(spec.folder, spec.module);
  using Entry = void(HostApplication*, const ShortString*);
  // The backtest module is found by its entry name at run time; when it is absent the user is told
  // and nothing else happens.
  auto* entry = modules::FindEntryAs<Entry>(module, spec.entry);
  if (!entry) {
    prompter_.Tell("没有找到模块 " + module.string() + "：此功能未安装。", kSystemTitle,
                   PromptIcon::kError);
    return;
  }
  HostApplication host{qApp, this, nullptr};
  // The backtest gets this window's issue, so it cuts off its draws at the same point as the
  // validation.
  const ShortString issue = ShortString::FromUtf8(session_.issue());
  entry(&host, &issue);
}

// Closes the session before the base class ends the dialog and marks it closed for the destructor.
void TfCheckout::done(int result) {
  if (!closed_) {
    session_.Close();
    closed_ = true;
  }
  QDialog::done(result);
}

}  // namespace kelto::validation
