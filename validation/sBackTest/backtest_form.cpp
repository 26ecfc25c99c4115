/*
 * The 收益回测 dialog: boxes for the draw count, the multiple and three prize amounts, a run and
 * cancel row with a progress bar, a summary label, and tabs holding a balance chart, a per-draw
 * table and a per-row table. RunBacktest gathers the boxes into Options and runs BacktestSession
 * on the GUI thread. Its callback updates the progress bar, processes pending events and returns
 * false once 取消 or a close has been asked for. The result is kept in result_ and shown by
 * ShowResult, and the CSV and chart exports use it. done puts off a close that arrives during a
 * run until the run returns.
 */
#include "validation/sBackTest/backtest_form.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "charts/sortable_table.h"
#include "common/game.h"
#include "common/text_file.h"
#include "ui/help_page.h"
#include "validation/sBackTest/balance_chart.h"

namespace kelto::backtest {
namespace {

// Shorthand for turning the session's std::string text into a QString.
QString Q(const std::string& s) { return QString::fromStdString(s); }

QSpinBox* NumberBox(const char* name, int low, int high, int value) {
  auto* box = new QSpinBox;
  box->setObjectName(name);
  box->setRange(low, high);
  box->setValue(value);
  return box;
}

// Each table cell pairs its shown text with a double; integers are shown in full.
charts::Cell Number(std::int64_t n) { return {QString::number(n), static_cast<double>(n)}; }
// Example: 0.1234 is shown as "12.3%" and keeps 0.1234 as its number.
charts::Cell Share(double share) {
  return {QString::number(100 * share, 'f', 1) + QStringLiteral("%"), share};
}

}  // namespace

BacktestForm::BacktestForm(std::filesystem::path program_folder, std::filesystem::path database,
                           std::string issue, Prompter& prompter, FileDialogs& files,
                           QWidget* parent)
    : QDialog(parent),
      session_(std::move(program_folder), std::move(database), std::move(issue)),
      prompter_(prompter),
      files_(files) {
  setObjectName("BacktestForm");
  setWindowTitle(QStringLiteral("收益回测"));
  setModal(true);
  resize(860, 640);

  // A default Prizes gives the boxes their starting amounts, and the count box starts at the
  // default Options count.
  const Prizes prizes;
  count_ = NumberBox("countBox", 1, 32767, Options().count);
  multiple_ = NumberBox("multipleBox", 1, kMaxMultiple, 1);
  direct_ =
      NumberBox("directPrize", 0, static_cast<int>(kMaxPrize), static_cast<int>(prizes.direct));
  group_three_ = NumberBox("groupThreePrize", 0, static_cast<int>(kMaxPrize),
                           static_cast<int>(prizes.group_three));
  group_six_ = NumberBox("groupSixPrize", 0, static_cast<int>(kMaxPrize),
                         static_cast<int>(prizes.group_six));
  run_ = new QPushButton(QStringLiteral("回测"));
  run_->setObjectName("runButton");
  cancel_ = new QPushButton(QStringLiteral("取消"));
  cancel_->setObjectName("cancelButton");
  progress_ = new QProgressBar;
  progress_->setObjectName("progress");
  progress_->setTextVisible(true);
  summary_ = new QLabel;
  summary_->setObjectName("summary");
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  chart_ = new BalanceChart;
  chart_->setObjectName("balanceChart");
  draws_ = charts::NewSortableTable(
      this, {QStringLiteral("期号"), QStringLiteral("开奖号码"), QStringLiteral("注数"),
             QStringLiteral("投入"), QStringLiteral("奖金"), QStringLiteral("累计盈亏"),
             QStringLiteral("中奖")});
  draws_->setObjectName("drawTable");
  rows_ =
      charts::NewSortableTable(this, {QStringLiteral("条件"), QStringLiteral("错误期数"),
                                      QStringLiteral("错误率"), QStringLiteral("平均滤除比例")});
  rows_->setObjectName("rowTable");
  auto* tabs = new QTabWidget;
  tabs->addTab(chart_, QStringLiteral("资金曲线"));
  tabs->addTab(draws_, QStringLiteral("逐期明细"));
  tabs->addTab(rows_, QStringLiteral("条件记录"));

  export_ = new QPushButton(QStringLiteral("导出CSV"));
  export_->setObjectName("exportButton");
  save_chart_ = new QPushButton(QStringLiteral("保存图表"));
  save_chart_->setObjectName("saveChartButton");
  auto* help = new QPushButton(QStringLiteral("帮助"));
  help->setObjectName("helpButton");
  auto* close = new QPushButton(QStringLiteral("关闭"));
  close->setObjectName("closeButton");

  auto* settings = new QGridLayout;
  settings->addWidget(new QLabel(QStringLiteral("回测前：")), 0, 0);
  settings->addWidget(count_, 0, 1);
  settings->addWidget(new QLabel(QStringLiteral("期   倍数：")), 0, 2);
  settings->addWidget(multiple_, 0, 3);
  settings->addWidget(new QLabel(QStringLiteral("奖金（元）  直选：")), 0, 4);
  settings->addWidget(direct_, 0, 5);
  settings->addWidget(new QLabel(QStringLiteral("组三：")), 0, 6);
  settings->addWidget(group_three_, 0, 7);
  settings->addWidget(new QLabel(QStringLiteral("组六：")), 0, 8);
  settings->addWidget(group_six_, 0, 9);
  settings->setColumnStretch(10, 1);
  auto* running = new QHBoxLayout;
  running->addWidget(run_);
  running->addWidget(cancel_);
  running->addWidget(progress_, 1);
  auto* note = new QLabel(
      QStringLiteral("说明：回测只说明这套条件在过去各期的表现；过去的开奖不能预测下一期。"));
  note->setObjectName("note");
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(note, 1);
  bottom->addWidget(export_);
  bottom->addWidget(save_chart_);
  bottom->addWidget(help);
  bottom->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(settings);
  layout->addLayout(running);
  layout->addWidget(summary_);
  layout->addWidget(tabs, 1);
  layout->addLayout(bottom);

  connect(run_, &QPushButton::clicked, this, &BacktestForm::RunBacktest);
  connect(cancel_, &QPushButton::clicked, this, &BacktestForm::Cancel);
  connect(export_, &QPushButton::clicked, this, &BacktestForm::ExportCsv);
  connect(save_chart_, &QPushButton::clicked, this, &BacktestForm::SaveChart);
  connect(help, &QPushButton::clicked, this, &BacktestForm::OpenHelp);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  cancel_->setEnabled(false);
  export_->setEnabled(false);
  save_chart_->setEnabled(false);
}

void BacktestForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_once_) return;
  shown_once_ = true;
  // The first show starts a run once control returns to the event loop, so the window is already
  // drawn.
  QTimer::singleShot(0, this, &BacktestForm::RunBacktest);
}

void BacktestForm::RunBacktest() {
  // A guard against re-entry, since the callback's processEvents can deliver another call to
  // RunBacktest while a run is under way.
  if (running_) return;
  running_ = true;
  cancel_requested_ = false;
  run_->setEnabled(false);
  cancel_->setEnabled(true);
  // The range starts at the requested count; the callback then sets it to the total the session
  // reports.
  progress_->setRange(0, count_->value());
  progress_->setValue(0);
  summary_->setText(QStringLiteral("正在回测……"));
  Options options;
  options.count = count_->value();
  options.multiple = multiple_->value();
  options.prizes = {direct_->value(), group_three_->value(), group_six_->value()};
  // The run stays on this thread and lets the window breathe after each draw, so 取消 is heard.
  const SessionRun run = session_.Run(options, [this](int done, int total) {
    progress_->setRange(0, total);
    progress_->setValue(done);
    QApplication::processEvents();
    return !cancel_requested_;
  });
  running_ = false;
  run_->setEnabled(true);
  cancel_->setEnabled(false);
  // A close asked for during the run is carried out now, with its stored result, and the result is
  // not displayed.
  if (close_with_ >= 0) {
    QDialog::done(close_with_);
    return;
  }
  // A failure leaves result_ and has_result_ as they were, so the exports still use the previous
  // result.
  if (!run.ok) {
    summary_->setText(QString());
    prompter_.Tell(run.message, kSystemTitle, PromptIcon::kError);
    return;
  }
  // A cancelled run's partial result is kept and shown like a full one.
  result_ = run.result;
  has_result_ = true;
  ShowResult();
}

void BacktestForm::Cancel() {
  if (running_) cancel_requested_ = true;
}

void BacktestForm::ShowResult() {
  const Summary& s = result_.summary;
  // Partial results are marked at the front of the summary text.
  QString text = result_.partial ? QStringLiteral("已取消，以下为部分结果：") : QString();
  // The summary names whose draws were played: the same setup often runs on both games.
  text += Q(std::string(CurrentGame().caption)) + QStringLiteral("：");
  text += QStringLiteral(
              "回测 %1 期，中奖 %2 期；总投入 %3 元，总奖金 %4 元，净盈亏 %5 元，"
              "返还率 %6%；最大回撤 %7 元，最长连续未中 %8 期。")
              .arg(s.draws)
              .arg(s.paying_draws)
              .arg(s.total_cost)
              .arg(s.total_won)
              .arg(s.net)
              .arg(100 * s.return_rate, 0, 'f', 2)
              .arg(s.largest_drawdown)
              .arg(s.longest_dry_run);
  // Example: 100 draws asked for but only 80 exist, so the summary adds that just 80 could be
  // backtested.
  if (result_.available < result_.asked)
    text += QStringLiteral("（只有 %1 期开奖可回测。）").arg(result_.available);
  if (!result_.notice.empty()) text += QStringLiteral("\n") + Q(result_.notice);
  summary_->setText(text);
  chart_->Show(result_.draws, result_.partial);

  std::vector<std::vector<charts::Cell>> draws;
  for (const DrawRow& d : result_.draws)
    draws.push_back(
        {Number(d.issue),
         {Q(d.drawn), static_cast<double>(std::stoi(d.drawn))},
         Number(d.bets),
         Number(d.cost),
         Number(d.won),
         Number(d.balance),
         {d.paid() ? QStringLiteral("是") : QStringLiteral("否"), d.paid() ? 1.0 : 0.0}});
  charts::FillTable(draws_, draws);
  std::vector<std::vector<charts::Cell>> rows;
  for (const RowRecord& r : result_.rows)
    rows.push_back({{Q(RowName(r.row)), static_cast<double>(r.row)},
                    Number(r.errors),
                    Share(r.error_rate),
                    Share(r.removed_share)});
  charts::FillTable(rows_, rows);
  export_->setEnabled(true);
  save_chart_->setEnabled(true);
}

void BacktestForm::ExportCsv() {
  if (!has_result_) return;
  const std::optional<std::string> chosen =
      files_.AskSavePath({}, {}, "收益回测", "CSV 文件(*.csv)", "csv");
  if (!chosen || chosen->empty()) return;
  std::string error;
  // Write failures are reported with the error text that WriteTextFile returns.
  if (!text::WriteTextFile(*chosen, CsvLines(result_), &error))
    prompter_.Tell(error, kSystemTitle, PromptIcon::kError);
}

void BacktestForm::SaveChart() {
  if (!has_result_) return;
  const std::optional<std::string> chosen =
      files_.AskSavePath({}, {}, "收益回测", "PNG 图片(*.png)", "png");
  if (!chosen || chosen->empty()) return;
  // The saved image is the chart widget rendered at its current on-screen size.
  if (!chart_->grab().save(QString::fromStdString(*chosen), "PNG"))
    prompter_.Tell("无法保存图表：" + *chosen, kSystemTitle, PromptIcon::kError);
}

void BacktestForm::OpenHelp() { ui::OpenHelpPage("backtest.html"); }

void BacktestForm::done(int result) {
  // Closing in the middle of a run: the run stops at the next draw, then the window closes.
  if (running_) {
    cancel_requested_ = true;
    close_with_ = result;
    return;
  }
  QDialog::done(result);
}

}  // namespace kelto::backtest
