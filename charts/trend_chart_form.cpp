/*
 * Shows the trend grid and charts for the chosen window of draws, with a button that saves them as
 * a PNG picture. The constructor uses the file dialog and prompter it is given, or else makes its
 * own in own_files_ and own_prompter_, and binds references to whichever one is used. Build lays
 * out the bar, a splitter holding the grid and TrendCharts, and a status bar. Recompute reruns
 * DrawStatistics into stats_, passes it to both views, sizes the digit columns and updates the
 * summary.
 */
#include "charts/trend_chart_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "charts/chart_common.h"
#include "charts/trend_charts.h"
#include "charts/trend_grid_model.h"
#include "common/program_folder.h"
#include "ui/message_box_prompter.h"
#include "ui/qt_file_dialogs.h"

namespace kelto::charts {

TTrendChartForm::TTrendChartForm(QWidget* parent) : TTrendChartForm(parent, LoadDrawnHistory()) {}

TTrendChartForm::TTrendChartForm(QWidget* parent, DrawHistory history, FileDialogs* files,
                                 Prompter* prompter)
    : QDialog(parent),
      own_files_(files ? nullptr : std::make_unique<ui::QtFileDialogs>(this)),
      files_(files ? *files : *own_files_),
      own_prompter_(prompter ? nullptr : std::make_unique<ui::MessageBoxPrompter>(this)),
      prompter_(prompter ? *prompter : *own_prompter_),
      history_(std::move(history)) {
  Build();
  Recompute();
}

TTrendChartForm::~TTrendChartForm() = default;

void TTrendChartForm::Build() {
  setWindowTitle(QStringLiteral("图表统计"));
  setObjectName("TTrendChartForm");
  resize(1480, 860);

  const WindowBar bar = NewWindowBar(this, QStringLiteral("统计期数:"));
  QHBoxLayout* top = bar.layout;
  window_choice_ = bar.choice;
  summary_ = bar.summary;
  auto* save = new QPushButton(QStringLiteral("保存图表"), this);
  save->setObjectName("saveButton");
  auto* close = new QPushButton(QStringLiteral("关闭"), this);
  top->addWidget(save);
  top->addWidget(close);

  grid_model_ = new TrendGridModel(this);
  grid_ = new QTableView(this);
  grid_->setObjectName("trendGrid");
  grid_->setModel(grid_model_);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(20);
  grid_->horizontalHeader()->setDefaultSectionSize(29);  // room for a three-digit count
  grid_->horizontalHeader()->setMinimumSectionSize(20);
  // The issue and number columns get fixed widths; Recompute sets them again after each fill.
  grid_->setColumnWidth(0, 72);
  grid_->setColumnWidth(1, 52);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);

  charts_ = new TrendCharts(this);
  body_ = new QSplitter(Qt::Horizontal, this);
  body_->setObjectName("trendBody");
  body_->addWidget(grid_);
  body_->addWidget(charts_);
  body_->setStretchFactor(0, 3);
  body_->setStretchFactor(1, 2);
  body_->setSizes({1070, 400});
  status_ = new QStatusBar(this);
  status_->setObjectName("statusBar");
  status_->setSizeGripEnabled(false);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(body_, 1);
  layout->addWidget(status_);

  connect(window_choice_, &QComboBox::currentIndexChanged, this, [this] { Recompute(); });
  connect(save, &QPushButton::clicked, this, [this] { AskAndSave(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void TTrendChartForm::Recompute() {
  stats_ = stats::DrawStatistics::Compute(history_, ChosenWindow(window_choice_));
  // stats_ is rewritten in place on each recompute, and its address is what the model is given.
  grid_model_->Show(&stats_);
  // Digit columns as narrow as the widest figure allows: counts over the whole history have four
  // digits.
  int widest = 0;
  for (int g = 0; g < stats::kDigitGroups; ++g) {
    for (int d = 0; d < 10; ++d) {
      const stats::ValueFigures& f = stats_.digit(static_cast<stats::DigitGroup>(g), d);
      // The widest figure is taken over both occurrences and largest omissions of all ten digits
      // in every digit group.
      widest = std::max({widest, f.occurrences, f.largest_omission});
    }
  }
  const int width =
      std::max(29, grid_->fontMetrics().horizontalAdvance(QString::number(widest)) + 12);
  for (int c = TrendGridModel::kFirstDigitColumn; c < grid_model_->columnCount(); ++c)
    grid_->setColumnWidth(c, width);
  // The loop starts at kFirstDigitColumn, so the first two columns are set back to their fixed
  // widths separately.
  grid_->setColumnWidth(0, 72);
  grid_->setColumnWidth(1, 52);
  charts_->Show(stats_);
  if (history_.empty()) {
    summary_->setText(QStringLiteral("没有开奖数据"));
  } else {
    // history_[0] is read only in this branch, where the history is not empty.
    summary_->setText(QStringLiteral("共%1期，显示最近%2期，最新期号 %3")
                          .arg(history_.size())
                          .arg(stats_.draws())
                          .arg(history_[0].issue));
  }
  // The newest draws and the summary rows are what a user looks at first.
  grid_->scrollToBottom();
}

bool TTrendChartForm::SaveChart(const QString& path) {
  // The image matches the splitter's size; filling it white first gives the uninitialised ARGB
  // pixels a background wherever the render leaves them untouched.
  QImage image(body_->size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  body_->render(&image);
  if (image.save(path, "PNG")) {
    status_->showMessage(QString::fromStdString(SavedFileNotice("图表", path.toStdString())));
    return true;
  }
  // A failed save is reported through the prompter, while a successful one only shows in the
  // status line.
  prompter_.Tell("无法保存图片 " + path.toStdString(), kSystemTitle, PromptIcon::kWarning);
  return false;
}

void TTrendChartForm::AskAndSave() {
  const std::optional<std::string> path =
      AskFileToWrite(files_, prompter_, "保存图表", "走势图.png", "PNG 图片 (*.png)",
                     UserFilesFolder().string());
  // No path (the dialog was cancelled or declined) means nothing is saved.
  if (path) SaveChart(QString::fromStdString(*path));
}

}  // namespace kelto::charts
