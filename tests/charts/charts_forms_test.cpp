// The chart, statistics and comparison windows over a small history: what they show, how the window
// choice, sorting, copying and saving behave.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include "charts/compare_form.h"
#include "charts/statistics_form.h"
#include "charts/trend_chart_form.h"
#include "common/file_dialogs.h"
#include "common/program_folder.h"
#include "common/prompter.h"
#include "tests/support/widget_test_helpers.h"

namespace kelto::charts {
namespace {

using Lines = std::vector<std::string>;

// 40 draws, newest first; the newest is "318", the oldest "000" + 0.
DrawHistory Forty() {
  // Issues count down from 2024040, and each result steps by 137 modulo 1000: i = 0 gives 2024040
  // "318", and i = 1 gives 2024039 "455".
  std::vector<DrawRecord> records;
  for (int i = 0; i < 40; ++i) {
    DrawRecord& d = records.emplace_back();
    d.issue = 2024040 - i;
    const int n = (318 + 137 * i) % 1000;
    // The field width 3 with fill '0' keeps every result three digits long, so 57 becomes "057".
    d.result = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')).toStdString();
  }
  return DrawHistory(std::move(records));
}

QString Cell(QAbstractItemModel* model, int row, int column) {
  return model->data(model->index(row, column)).toString();
}

// findText returns -1 when no item has that caption, which fails the assertion before the current
// index is changed.
void ChooseWindow(QDialog& form, const QString& caption) {
  auto* box = testing::FindChild<QComboBox>(&form, "windowChoice");
  const int index = box->findText(caption);
  ASSERT_GE(index, 0);
  box->setCurrentIndex(index);
}

TEST(TrendChartFormTest, GridChartsAndWindowChoiceShowTheModelsFigures) {
  TTrendChartForm form(nullptr, Forty());
  auto* grid = testing::FindChild<QTableView>(&form, "trendGrid");
  QAbstractItemModel* model = grid->model();
  // Default: all 40 (fewer than 100), then the four summary rows.
  ASSERT_EQ(model->rowCount(), 40 + 4);
  // There are two text columns (issue and result), then 40 figure columns; column 2 + d is
  // hundreds digit d, as the checks below use.
  EXPECT_EQ(model->columnCount(), 2 + 40);
  // Row 39, the last draw row, holds the newest draw, so the grid lists draws oldest first.
  EXPECT_EQ(Cell(model, 39, 0), "2024040");
  EXPECT_EQ(Cell(model, 39, 1), "318");
  // Column 2 + 0 is digit 0, which was not drawn, so it shows the omission held in the newest
  // TrendRow.
  EXPECT_EQ(Cell(model, 39, 2 + 3), "3");  // the drawn hundreds digit is shown as itself
  const stats::TrendRow& newest = form.statistics().rows().back();
  EXPECT_EQ(Cell(model, 39, 2 + 0), QString::number(newest.omission[stats::kHundreds][0]));
  // The summary rows follow the 40 draw rows directly: row 40 is the first of them and row 43 the
  // last.
  EXPECT_EQ(Cell(model, 40, 0), "出现次数");
  EXPECT_EQ(Cell(model, 40, 2 + 3),
            QString::number(form.statistics().digit(stats::kHundreds, 3).occurrences));
  EXPECT_EQ(Cell(model, 43, 0), "当前遗漏");

  ChooseWindow(form, "最近30期");
  EXPECT_EQ(model->rowCount(), 30 + 4);
  // The 30 newest draws are 2024011 to 2024040, and with oldest first the window's row 0 is
  // 2024011.
  EXPECT_EQ(Cell(model, 0, 0), "2024011");
  auto* sums = qobject_cast<QLineSeries*>(
      testing::FindChild<QChartView>(&form, "sumChart")->chart()->series().at(0));
  ASSERT_TRUE(sums);
  // The sum series follows the window choice: 30 points, of which point 29 is the newest draw.
  ASSERT_EQ(sums->count(), 30);
  EXPECT_EQ(sums->at(29).y(), 12);  // 3 + 1 + 8
  EXPECT_NE(testing::FindChild<QLabel>(&form, "summary")->text().indexOf("30"), -1);
}

TEST(TrendChartFormTest, SavesTheGridAndTheChartsAsShownStartingInSchemas) {
  ScriptedFileDialogs files;
  ScriptedPrompter prompter;
  TTrendChartForm form(nullptr, Forty(), &files, &prompter);
  // Resizing and showing the form gives its widgets real sizes on the screen, and the saved
  // picture is compared with those sizes.
  form.resize(1200, 800);
  form.show();
  auto* save = testing::FindChild<QPushButton>(&form, "saveButton");
  QTemporaryDir dir;
  const QString path = dir.filePath("chart.png");
  // Script queues the path the fake dialog returns for the next request; requests() then records
  // what the form asked for.
  files.Script(path.toStdString());
  save->click();
  EXPECT_EQ(files.requests(),
            (std::vector<FileDialogRequest>{{FileDialogKind::kSave, "保存图表",
                                             (ProgramFolder() / "Schemas").string(), "走势图.png",
                                             "PNG 图片 (*.png)", ""}}));
  QImage image(path);
  ASSERT_FALSE(image.isNull());
  // The picture is the grid beside the charts, as large as they are on the screen.
  auto* grid = testing::FindChild<QTableView>(&form, "trendGrid");
  EXPECT_EQ(image.size(), testing::FindChild<QWidget>(&form, "trendBody")->size());
  EXPECT_GT(image.width(), grid->width() + 100);
  EXPECT_TRUE(prompter.texts().empty());
  EXPECT_EQ(testing::FindChild<QStatusBar>(&form, "statusBar")->currentMessage(),
            QStringLiteral("图表保存在“%1”").arg(path));

  // The same file again: kept when the user declines to overwrite it.
  ASSERT_TRUE(QFile::resize(path, 0));
  files.Script(path.toStdString());
  prompter.Script(PromptAnswer::kNo);
  save->click();
  EXPECT_EQ(QFileInfo(path).size(), 0);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"文件已存在，要覆盖吗？"});
  // No scripted answer is left over, so the overwrite question was asked exactly once and got the
  // scripted No.
  EXPECT_EQ(prompter.unanswered(), 0);
}

TEST(StatisticsFormTest, TablesSortByFigureAndCopyInTheOrderShown) {
  TStatisticsForm form(nullptr, Forty());
  // Tab 7 is the shape table, which has three value rows.
  ASSERT_EQ(form.tabs()->count(), 12);
  EXPECT_EQ(form.tabs()->tabText(7), "形态");
  form.tabs()->setCurrentIndex(7);
  QTableWidget* shape = form.table(7);
  EXPECT_EQ(testing::ColumnTexts(shape, 0), (Lines{"豹子", "组三", "组六"}));

  // Column 1 holds the occurrences; the check below shows the widget itself was reordered as well
  // as the copied lines.
  shape->sortByColumn(1, Qt::DescendingOrder);  // by occurrences: 组六 first
  const Lines lines = form.CurrentTableLines();
  // Five lines are the title, the header and the three shape rows.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "形态");
  EXPECT_TRUE(lines[2].starts_with("组六\t")) << lines[2];
  EXPECT_EQ(testing::ColumnTexts(shape, 0)[0], "组六");

  // Shares sort by value, not by text ("9.xx%" after "10.xx%").
  form.tabs()->setCurrentIndex(0);
  QTableWidget* sums = form.table(0);
  sums->sortByColumn(2, Qt::DescendingOrder);
  const std::vector<std::string> shares = testing::ColumnTexts(sums, 2);
  // std::stod stops at the '%' sign, so each cell compares as a number.
  for (std::size_t i = 1; i < shares.size(); ++i)
    EXPECT_GE(std::stod(shares[i - 1]), std::stod(shares[i])) << i;

  testing::FindChild<QPushButton>(&form, "copyButton")->click();
  const QString copied = QApplication::clipboard()->text();
  EXPECT_TRUE(copied.startsWith("和值\n值\t出现次数\t占比\t当前遗漏\t最大遗漏\n"))
      << copied.left(80).toStdString();
  // Title and header add two lines, plus 28 value lines (as many as the sums 0 to 27), each ending
  // in a newline.
  EXPECT_EQ(copied.count('\n'), 2 + 28);
}

TEST(CompareFormTest, ShowsTheBetSharesAndTheKeptCountWhenACounterIsGiven) {
  const std::vector<std::string> bets = {"111", "123", "456"};
  TCompareForm plain(nullptr, bets, Forty());
  EXPECT_EQ(plain.summary()->text(), "投注3注，对比最近40期开奖");
  EXPECT_EQ(plain.kept()->text(), "全对期数：未计算。");
  // 形态: one triple among three bets.
  QTableWidget* shape = plain.table(7);
  // Among 111, 123 and 456 the counts are 1, 0 and 2, so the shares are 1/3 = 33.33%, 0.00% and
  // 2/3 = 66.67%.
  EXPECT_EQ(testing::ColumnTexts(shape, 1), (Lines{"1", "0", "2"}));
  EXPECT_EQ(testing::ColumnTexts(shape, 2), (Lines{"33.33%", "0.00%", "66.67%"}));

  int calls = 0;
  // The counter echoes the window it was given as checked and counts its own calls.
  TCompareForm counted(nullptr, bets, Forty(), [&](const DrawHistory&, std::size_t window) {
    ++calls;
    return stats::KeptDraws{7, static_cast<int>(window), ""};
  });
  EXPECT_EQ(counted.kept()->text(), "按当前过滤设置，这40期中有7期的开奖号会被保留（全对）。");
  ChooseWindow(counted, "最近30期");
  // Two calls: one when the form is built (window 40) and one after the choice of 30, whose window
  // shows up as checked.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(counted.comparison().kept->checked, 30);
}

}  // namespace
}  // namespace kelto::charts
