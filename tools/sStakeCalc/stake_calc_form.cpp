/*
 * Runs the stake calculator dialog: spin boxes and a bet-type list feed Input, PlanStakes turns
 * that input into a plan, and the plan appears as a seven-column table with its message in red
 * below. The constructor builds the widgets and then calculates once, so the table is already
 * filled when the dialog first shows. The Calculate button recomputes the plan, and export also
 * recomputes before writing. File dialogs and prompts go through the given interfaces, or through
 * Qt-backed ones that the form creates and owns when none are given.
 */
#include "tools/sStakeCalc/stake_calc_form.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/host.h"
#include "common/program_folder.h"
#include "common/text_file.h"
#include "ui/message_box_prompter.h"
#include "ui/qt_file_dialogs.h"

namespace kelto::tools {
namespace {

// Formats a fraction as a percentage with two decimals, so 0.125 becomes "12.50%".
QString RateText(double rate) { return QString::asprintf("%.2f%%", rate * 100.0); }

}  // namespace

// Each unique_ptr member is declared before the reference that may bind to it, so own_files_ and
// own_prompter_ are already set when files_ and prompter_ bind to them; reordering those members
// would bind a reference through an empty pointer.
TStakeCalcForm::TStakeCalcForm(QWidget* parent, FileDialogs* files, Prompter* prompter,
                               std::size_t listed_bets)
    : QDialog(parent),
      own_files_(files ? nullptr : std::make_unique<ui::QtFileDialogs>(this)),
      files_(files ? *files : *own_files_),
      own_prompter_(prompter ? nullptr : std::make_unique<ui::MessageBoxPrompter>(this)),
      prompter_(prompter ? *prompter : *own_prompter_),
      listed_bets_(listed_bets) {
  Build();
  Calculate();
}

TStakeCalcForm::~TStakeCalcForm() = default;

// The range is set before the value because QSpinBox clamps to its current range, which is 0 to 99
// by default; a start value such as 1000 set first would be cut to 99.
QSpinBox* TStakeCalcForm::NewSpin(const char* name, int low, int high, int value) {
  auto* spin = new QSpinBox(this);
  spin->setObjectName(name);
  spin->setRange(low, high);
  spin->setValue(value);
  return spin;
}

void TStakeCalcForm::Build() {
  setWindowTitle(QStringLiteral("倍投计算器"));
  setObjectName("TStakeCalcForm");
  resize(720, 560);
  // The default StakeInput gives the starting values, except for bets per issue, which takes the
  // host's listed count when it is non-zero; that count is capped at the spin's maximum of 1000
  // before the int cast, so 2500 listed bets start the field at 1000.
  const StakeInput defaults;

  // The host's current list, when it holds bets, is what the plan is usually for.
  bets_ = NewSpin("betsPerIssue", 1, 1000,
                  listed_bets_ > 0 ? static_cast<int>(std::min<std::size_t>(listed_bets_, 1000))
                                   : defaults.bets_per_issue);
  price_ = NewSpin("pricePerBet", 1, 100, defaults.price_per_bet);
  price_->setSuffix(QStringLiteral(" 元"));
  bet_type_ = new QComboBox(this);
  bet_type_->setObjectName("betType");
  // Each item carries its bet type's prize as item data, and the currentIndexChanged handler
  // copies that data into the prize field.
  bet_type_->addItem(QStringLiteral("直选"), kDirectPrize);
  bet_type_->addItem(QStringLiteral("组三"), kGroupThreePrize);
  bet_type_->addItem(QStringLiteral("组六"), kGroupSixPrize);
  // The prize starts at the direct prize to match the first item. This has to be set here because
  // the change handler is connected only at the end of Build, and setting the first item does not
  // count as a change anyway.
  prize_ = NewSpin("prizePerHit", 1, 1000000, kDirectPrize);
  prize_->setSuffix(QStringLiteral(" 元"));
  issues_ = NewSpin("issues", 1, 1000, defaults.issues);
  max_multiple_ = NewSpin("maxMultiple", 1, 100000, defaults.max_multiple);
  rate_ = NewSpin("minProfitRate", 0, 10000, defaults.min_profit_rate_percent);
  rate_->setSuffix(QStringLiteral(" %"));
  // The minimum profit starts at 100 yuan; this value is set here and does not come from
  // StakeInput's defaults.
  profit_ = NewSpin("minProfit", 0, 1000000000, 100);
  profit_->setSuffix(QStringLiteral(" 元"));
  auto* by_rate = new QRadioButton(QStringLiteral("最低收益率"), this);
  by_rate->setObjectName("byRate");
  by_rate->setChecked(true);
  auto* by_profit = new QRadioButton(QStringLiteral("最低盈利"), this);
  by_profit->setObjectName("byProfit");
  target_ = new QButtonGroup(this);
  // The button ids are the StakeTarget values, so Input can cast checkedId straight back. Rate is
  // checked at start, and the exclusive group then keeps one button checked, so the id is never
  // -1.
  target_->addButton(by_rate, static_cast<int>(StakeTarget::kProfitRate));
  target_->addButton(by_profit, static_cast<int>(StakeTarget::kProfitPerHit));

  auto* inputs = new QGridLayout;
  // Places a caption in grid column 2*column and its field in the next column, so three caption
  // and field pairs fill columns 0 to 5 of a row. In row 2 the radio buttons serve as their own
  // captions.
  auto add = [&](int row, int column, const QString& caption, QWidget* field) {
    inputs->addWidget(new QLabel(caption, this), row, column * 2);
    inputs->addWidget(field, row, column * 2 + 1);
  };
  add(0, 0, QStringLiteral("每期注数:"), bets_);
  add(0, 1, QStringLiteral("每注金额:"), price_);
  add(0, 2, QStringLiteral("计划期数:"), issues_);
  add(1, 0, QStringLiteral("投注类型:"), bet_type_);
  add(1, 1, QStringLiteral("每注奖金:"), prize_);
  add(1, 2, QStringLiteral("最大倍数:"), max_multiple_);
  inputs->addWidget(by_rate, 2, 0);
  inputs->addWidget(rate_, 2, 1);
  inputs->addWidget(by_profit, 2, 2);
  inputs->addWidget(profit_, 2, 3);

  auto* calculate = new QPushButton(QStringLiteral("计算"), this);
  calculate->setObjectName("calculateButton");
  calculate->setDefault(true);
  auto* export_text = new QPushButton(QStringLiteral("导出文本"), this);
  export_text->setObjectName("exportButton");
  auto* close = new QPushButton(QStringLiteral("关闭"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(calculate);
  buttons->addWidget(export_text);
  buttons->addWidget(close);

  // Seven columns, matching the seven cells Calculate writes for each row.
  table_ = new QTableWidget(0, 7, this);
  table_->setObjectName("planTable");
  table_->setHorizontalHeaderLabels({QStringLiteral("期次"), QStringLiteral("倍数"),
                                     QStringLiteral("本期投入"), QStringLiteral("累计投入"),
                                     QStringLiteral("中奖奖金"), QStringLiteral("盈利"),
                                     QStringLiteral("收益率")});
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(20);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  message_ = new QLabel(this);
  message_->setObjectName("message");
  message_->setStyleSheet(QStringLiteral("color: #c00000;"));
  message_->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(inputs);
  layout->addLayout(buttons);
  // Stretch factor 1 gives the table all the spare height, leaving the inputs, buttons, message
  // and status bar at their natural sizes.
  layout->addWidget(table_, 1);
  layout->addWidget(message_);
  status_ = new QStatusBar(this);
  status_->setObjectName("statusBar");
  status_->setSizeGripEnabled(false);
  layout->addWidget(status_);

  // Choosing a bet type overwrites the prize with that type's prize. A hand-edited prize lasts
  // until the type changes again.
  connect(bet_type_, &QComboBox::currentIndexChanged, this,
          [this] { prize_->setValue(bet_type_->currentData().toInt()); });
  connect(calculate, &QPushButton::clicked, this, [this] { Calculate(); });
  connect(export_text, &QPushButton::clicked, this, [this] { AskAndExport(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

StakeInput TStakeCalcForm::Input() const {
  StakeInput in;
  in.bets_per_issue = bets_->value();
  in.price_per_bet = price_->value();
  in.prize_per_hit = prize_->value();
  in.issues = issues_->value();
  // This cast is valid only because the button ids were registered as StakeTarget values in Build.
  in.target = static_cast<StakeTarget>(target_->checkedId());
  in.min_profit_rate_percent = rate_->value();
  in.min_profit = profit_->value();
  in.max_multiple = max_multiple_->value();
  return in;
}

// Replaces plan_, sets the row count to the plan's length (dropping leftover rows from a longer
// earlier plan) and creates a new item for every cell. The table takes ownership of each item.
void TStakeCalcForm::Calculate() {
  plan_ = PlanStakes(Input());
  table_->setRowCount(static_cast<int>(plan_.rows.size()));
  for (int r = 0; r < table_->rowCount(); ++r) {
    const StakeRow& row = plan_.rows[static_cast<std::size_t>(r)];
    const QString cells[] = {QString::number(row.issue), QString::number(row.multiple),
                             QString::number(row.cost),  QString::number(row.total_cost),
                             QString::number(row.win),   QString::number(row.profit),
                             RateText(row.profit_rate)};
    // The count of 7 must agree with the cells array and with the table's column count.
    for (int c = 0; c < 7; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment(Qt::AlignCenter);
      table_->setItem(r, c, item);
    }
  }
  message_->setText(QString::fromStdString(plan_.message));
}

// The lines pair the current inputs with the last computed plan, so they agree only when Calculate
// has run since the inputs last changed; AskAndExport makes sure of this.
bool TStakeCalcForm::ExportPlan(const QString& path) {
  if (text::WriteTextFile(path.toStdString(), StakePlanLines(Input(), plan_))) {
    status_->showMessage(QString::fromStdString(SavedFileNotice("倍投计划", path.toStdString())));
    return true;
  }
  // On failure the status line is left as it was, and a warning names the path that could not be
  // written.
  prompter_.Tell("无法写入文件 " + path.toStdString(), kSystemTitle, PromptIcon::kWarning);
  return false;
}

void TStakeCalcForm::AskAndExport() {
  // Recalculating first makes the exported plan match the inputs now on screen, even if the user
  // never pressed Calculate.
  Calculate();
  const std::optional<std::string> path =
      AskFileToWrite(files_, prompter_, "导出倍投计划", "倍投计划.txt", "文本文件 (*.txt)",
                     UserFilesFolder().string());
  // When no path comes back, nothing is written and the plan stays shown.
  if (path) ExportPlan(QString::fromStdString(*path));
}

}  // namespace kelto::tools
