/*
 * Builds the sum-tail editor's window on top of TickedNamesForm. It has one tab holding ten tail
 * boxes in two rows of five, a worked explanation, the keep and remove buttons, and the condition
 * list with its buttons. The base class supplies the boxes, buttons, list and status line; this
 * file only creates and places them. It then calls StartUp once every widget is in the layout.
 */
#include "editors/sTotals/sum_tail_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editors/frame/editor_identity.h"
#include "editors/sTotals/sum_tail_condition.h"

namespace kelto::editors {
namespace {

EditorInfo SumTailInfo() {
  EditorInfo info = EditorInfoFor(manifest::kSumTailEditor);
  info.help_page = "chummage.html";
  info.max_bound = 100;
  return info;
}

constexpr const char* kExplanation[] = {
    "过滤说明",
    "　　和尾过滤是指开奖号码三个数字",
    "相加和值的个位数字。例如开奖号码 ",
    "123 的和尾为6(1+2+3=6，取个位数)，",
    "开奖号码 816 的和尾为5(8+1+6=15，",
    "取个位数)。",
};

}  // namespace

TSumTailForm::TSumTailForm(QWidget* parent)
    : TickedNamesForm(SumTailInfo(), kSumTailLabel, kSumTailNames, parent) {
  setObjectName("TSumTailForm");
  // The window size is fixed, so the layouts below have to fit inside 621 by 388.
  setFixedSize(621, 388);

  auto* tabs = new QTabWidget(this);
  auto* page = new QWidget(tabs);
  tabs->addTab(page, QString::fromUtf8("合值过滤"));

  auto* step1 = new QGroupBox(QString::fromUtf8("第一步：选取和尾值"), page);
  auto* digits = new QGridLayout;
  const std::vector<QCheckBox*>& tails = CreateBoxes(step1, QStringLiteral("tail"));
  // tails is indexed 0 to 9 here, so CreateBoxes must yield at least ten boxes; digit 7 lands at
  // row 7 / 5 = 1, column 7 % 5 = 2.
  for (int digit = 0; digit < 10; ++digit) digits->addWidget(tails[digit], digit / 5, digit % 5);
  auto* explanation = new QLabel(ExplanationText(kExplanation), step1);
  auto* step1_layout = new QVBoxLayout(step1);
  step1_layout->addLayout(digits);
  step1_layout->addWidget(explanation);
  step1_layout->addStretch(1);

  auto* step2 = new QGroupBox(QString::fromUtf8("第二步：过滤操作"), page);
  auto* step2_layout = new QHBoxLayout(step2);
  step2_layout->addWidget(keep_button());
  step2_layout->addWidget(remove_button());

  auto* left = new QVBoxLayout;
  left->addWidget(step1, 1);
  left->addWidget(step2);
  auto* page_layout = new QHBoxLayout(page);
  page_layout->addLayout(left, 3);
  page_layout->addWidget(ListButtons());
  // The controls and the list share the page's width 3 to 3, with the list buttons between them at
  // their own width.
  page_layout->addWidget(ListPanel(), 3);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs, 1);
  layout->addWidget(BottomRow());

  // The status starts at index 0 and 0 conditions; StartUp follows, after every widget is placed.
  status_line()->setText(QString::fromUtf8("当前序号：0　　 条件个数：0"));
  StartUp();
}

}  // namespace kelto::editors
