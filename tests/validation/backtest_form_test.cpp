// The 收益回测 window: its run on showing, cancelling part way, the tables and the summary, the
// exports, a setup it cannot play, and the module entry as the workbench calls it.
#include "validation/sBackTest/backtest_form.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "common/host.h"
#include "common/module_contract.h"
#include "common/modules.h"
#include "common/program_folder.h"
#include "common/short_string.h"
#include "common/text_file.h"
#include "tests/support/draw_database_fixture.h"
#include "tests/support/widget_test_helpers.h"

namespace kelto::backtest {
namespace {

namespace fs = std::filesystem;
using kelto::testing::FindChild;
using kelto::testing::GeneratedDraws;
using kelto::testing::TempDrawDatabase;

class BacktestFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.AddDraws(GeneratedDraws(30)));
    WriteSetup({"[投注号码]", "第一位(百)=0123456789", "第二位(十)=0123456789",
                "第三位(个)=0123456789", "[投注类型]", "类型=1", "[过滤]", "常规过滤=和数值:5-22;",
                "历史开奖=D|0:直选类型:8000"});
  }
  void WriteSetup(const std::vector<std::string>& lines) {
    ASSERT_TRUE(text::WriteTextFile(db_.dir() / kTempSettingsName, lines));
  }
  QString Summary(QWidget* form) { return FindChild<QLabel>(form, "summary")->text(); }

  TempDrawDatabase db_;
  ScriptedPrompter prompter_;
  ScriptedFileDialogs files_;
};

TEST_F(BacktestFormTest, RunsWhenShownAndFillsTheSummaryAndBothTables) {
  BacktestForm form(db_.dir(), db_.file(), "2020031", prompter_, files_);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("收益回测"));
  EXPECT_EQ(FindChild<QSpinBox>(&form, "countBox")->value(), 1000);
  EXPECT_EQ(FindChild<QSpinBox>(&form, "directPrize")->value(), 1040);
  form.show();
  QTRY_VERIFY(!form.result().draws.empty());
  EXPECT_EQ(form.result().draws.size(), 30u);  // 1000 asked, 30 drawn
  EXPECT_TRUE(Summary(&form).contains(QStringLiteral("排列三：回测 30 期")));
  EXPECT_TRUE(Summary(&form).contains(QStringLiteral("只有 30 期")));
  EXPECT_FALSE(Summary(&form).contains(QStringLiteral("部分结果")));
  EXPECT_EQ(FindChild<QTableWidget>(&form, "drawTable")->rowCount(), 30);
  auto* rows = FindChild<QTableWidget>(&form, "rowTable");
  ASSERT_EQ(rows->rowCount(), 2);
  EXPECT_EQ(rows->item(0, 0)->text(), QStringLiteral("和数值"));
  EXPECT_EQ(rows->item(1, 0)->text(), QStringLiteral("历史开奖"));
  // The drawn number survives on most draws (a sum of 5 to 22, not drawn before), so some pay.
  EXPECT_GT(form.result().summary.paying_draws, 0);
  EXPECT_TRUE(prompter_.texts().empty());

  // A new run with other prizes and a multiple: the same draws priced anew.
  FindChild<QSpinBox>(&form, "countBox")->setValue(10);
  FindChild<QSpinBox>(&form, "multipleBox")->setValue(2);
  FindChild<QSpinBox>(&form, "directPrize")->setValue(500);
  QTest::mouseClick(FindChild<QPushButton>(&form, "runButton"), Qt::LeftButton);
  ASSERT_EQ(form.result().draws.size(), 10u);
  for (const DrawRow& d : form.result().draws) {
    EXPECT_EQ(d.cost, d.bets * 4);
    EXPECT_TRUE(d.won == 0 || d.won == 1000);
  }
  if (std::getenv("KELTO_SCREENSHOT")) form.grab().save(std::getenv("KELTO_SCREENSHOT"));
}

TEST_F(BacktestFormTest, CancelKeepsWhatWasComputedAndSaysSo) {
  BacktestForm form(db_.dir(), db_.file(), "2020031", prompter_, files_);
  FindChild<QSpinBox>(&form, "countBox")->setValue(20);
  // 取消 is pressed while the run is under way: the run hears it after the draw in hand.
  QTimer::singleShot(0, &form, [&] {
    QTest::mouseClick(FindChild<QPushButton>(&form, "cancelButton"), Qt::LeftButton);
  });
  form.RunBacktest();
  EXPECT_TRUE(form.result().partial);
  ASSERT_GE(form.result().draws.size(), 1u);
  EXPECT_LT(form.result().draws.size(), 20u);
  EXPECT_EQ(form.result().draws.back().issue, 2020030);  // the newest draws come first
  EXPECT_TRUE(Summary(&form).startsWith(QStringLiteral("已取消")));
  EXPECT_EQ(FindChild<QTableWidget>(&form, "drawTable")->rowCount(),
            static_cast<int>(form.result().draws.size()));
  EXPECT_TRUE(FindChild<QPushButton>(&form, "runButton")->isEnabled());
  EXPECT_FALSE(FindChild<QPushButton>(&form, "cancelButton")->isEnabled());
}

TEST_F(BacktestFormTest, ExportsTheTablesAsCsvAndTheChartAsPng) {
  BacktestForm form(db_.dir(), db_.file(), "2020031", prompter_, files_);
  FindChild<QSpinBox>(&form, "countBox")->setValue(5);
  form.RunBacktest();
  const fs::path csv = db_.dir() / "回测.csv";
  files_.Script(csv.string());
  QTest::mouseClick(FindChild<QPushButton>(&form, "exportButton"), Qt::LeftButton);
  std::vector<std::string> lines;
  ASSERT_TRUE(text::ReadTextFile(csv, lines));
  ASSERT_EQ(lines.size(), 1u + 5u + 1u + 1u + 2u);
  EXPECT_EQ(lines[0], "期号,开奖号码,注数,投入,奖金,累计盈亏,中奖");
  EXPECT_EQ(lines[5].substr(0, 8), "2020030,");
  EXPECT_EQ(lines[8].substr(0, 10), "和数值,");

  const fs::path png = db_.dir() / "曲线.png";
  files_.Script(png.string());
  QTest::mouseClick(FindChild<QPushButton>(&form, "saveChartButton"), Qt::LeftButton);
  const QImage image(QString::fromStdString(png.string()));
  EXPECT_FALSE(image.isNull());
  EXPECT_TRUE(prompter_.texts().empty());
}

TEST_F(BacktestFormTest, ASetupWithoutSelectionsIsToldAndNothingIsShown) {
  WriteSetup({"[过滤]", "常规过滤=和数值:5-22;"});
  BacktestForm form(db_.dir(), db_.file(), "2020031", prompter_, files_);
  form.RunBacktest();
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"请选择百位数！"});
  EXPECT_TRUE(form.result().draws.empty());
  EXPECT_FALSE(FindChild<QPushButton>(&form, "exportButton")->isEnabled());
}

// The window runs as soon as it is shown; closing it in the middle of the run stops the run at the
// next draw and then closes, so the entry returns.
TEST_F(BacktestFormTest, TheModuleEntryOpensTheWindowAndClosesItEvenMidRun) {
  SetProgramFolderForTesting(db_.dir());  // where the workbench left ~Temp.ksx
  using Entry = void(HostApplication*, const ShortString*);
  auto* entry = modules::FindEntryAs<Entry>(
      fs::path(KELTO_APP_DIR) / "Bin" / "Forms" / "sBackTest.so", "GetBackTestFrm");
  ASSERT_NE(entry, nullptr);
  QString title;
  bool running = false;
  kelto::testing::WhenModalShown([&](QWidget* dialog) {
    title = dialog->windowTitle();
    running = !dialog->findChild<QPushButton*>("runButton")->isEnabled();
    QTest::mouseClick(dialog->findChild<QPushButton*>("closeButton"), Qt::LeftButton);
  });
  HostApplication host{qApp, nullptr, nullptr};
  const ShortString issue = ShortString::FromUtf8("2020011");
  entry(&host, &issue);
  EXPECT_EQ(title, QStringLiteral("收益回测"));
  EXPECT_TRUE(running);
}

}  // namespace
}  // namespace kelto::backtest
