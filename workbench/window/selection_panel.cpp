/*
 * Builds the digit pickers with the issue box, plus the bet-type and money column beside them, and
 * mirrors a NumberSelection model in them. Each user action calls one model operation and then the
 * changed callback. No handler updates the panel's widgets itself: Render rewrites every widget
 * from the model. Render blocks signals on the widgets it sets, so writing the model's state back
 * into them does not start the handlers again. Only a reference to the model is kept, so the model
 * must outlive the panel.
 */
#include "workbench/window/selection_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/screen_fit.h"
#include "workbench/selection/digit_pick.h"
#include "workbench/window/widget_style.h"

namespace kelto {
namespace {

// One caption per position, in the same 0 to 2 order as the Position casts in the loops: hundreds,
// tens, ones.
constexpr const char* kPositionLabels[] = {" 第一位\n（百位）", " 第二位\n（十位）",
                                           " 第三位\n（个位）"};

// Holds values the model computes and the user cannot edit. The layout it is added to hands it to
// the panel's widget tree.
QLineEdit* ReadOnlyField(int width) {
  auto* field = new QLineEdit;
  field->setReadOnly(true);
  field->setFixedWidth(width);
  return field;
}

}  // namespace

// The callbacks are copied in and are later called without a check, so all three must be set.
SelectionPanel::SelectionPanel(NumberSelection& selection, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), selection_(selection), callbacks_(std::move(callbacks)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  row->addWidget(BuildPickers());
  row->addWidget(BuildTypePanel());
}

QWidget* SelectionPanel::BuildPickers() {
  auto* box = new QGroupBox(QStringLiteral("投注号码选择"));
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(2);

  auto* head = new QHBoxLayout;
  head->addWidget(new QLabel(QStringLiteral("预测期号：")));
  issue_ = new QComboBox;
  issue_->setMinimumWidth(110);
  // Thousands of issues: the drop-down shows twenty rows and scrolls, typing an issue jumps to it.
  ui::LimitPopupRows(issue_);
  head->addWidget(issue_);
  head->addStretch();
  draw_time_ = new QLabel;
  head->addWidget(draw_time_);
  // Row 0 spans all 13 grid columns: the caption, ten digit buttons, the quick-select box and the
  // field.
  grid->addLayout(head, 0, 0, 1, 13);
  // activated fires only on a user's choice, not when Render sets the index. The model learns the
  // issue first, so issue_chosen already sees the new one.
  connect(issue_, &QComboBox::activated, this, [this](int) {
    selection_.SelectIssue(issue_->currentText().toStdString());
    callbacks_.issue_chosen();
    Changed();
  });

  for (int p = 0; p < 3; ++p) {
    const Position position = static_cast<Position>(p);
    auto* label = new QLabel(QString::fromUtf8(kPositionLabels[p]));
    grid->addWidget(label, p + 1, 0);
    for (int d = 0; d < 10; ++d) {
      auto* button = new QPushButton(QString::number(d));
      button->setFixedSize(24, 24);
      button->setFocusPolicy(Qt::TabFocus);
      // Each button is kept by position and digit so that Render can repaint it. Digit d sits in
      // grid column d + 1.
      digits_[p][d] = button;
      grid->addWidget(button, p + 1, d + 1);
      connect(button, &QPushButton::clicked, this, [this, position, d] {
        // The digit reaches the model as its character, so d = 7 becomes '7'.
        selection_.ToggleDigit(position, static_cast<char>('0' + d));
        Changed();
      });
    }
    auto* quick = new QComboBox;
    for (std::string_view item : QuickSelectItems()) quick->addItem(Qs(item));
    quick->setFixedWidth(68);
    quick_[p] = quick;
    grid->addWidget(quick, p + 1, 11);
    // The row index of the quick-select list goes straight to the model.
    connect(quick, &QComboBox::activated, this, [this, position](int index) {
      selection_.QuickSelect(position, index);
      Changed();
    });
    fields_[p] = ReadOnlyField(86);
    grid->addWidget(fields_[p], p + 1, 12);
  }

  auto* tools = new QHBoxLayout;
  select_all_ = new QToolButton;
  select_all_->setToolTip(QStringLiteral("全部选中 / 全部清除"));
  invert_ = new QToolButton;
  invert_->setToolTip(QStringLiteral("全部反选"));
  ShowPicture(select_all_, kSelectAllPicture, QStringLiteral("全选/全清"));
  ShowPicture(invert_, "invertall.bmp", QStringLiteral("全部反选"));
  // The select/clear-all button acts when the mouse button goes down, not on release.
  connect(select_all_, &QToolButton::pressed, this, [this] {
    selection_.SelectOrClearAll();
    Changed();
  });
  connect(invert_, &QToolButton::clicked, this, [this] {
    selection_.InvertAll();
    Changed();
  });
  tools->addStretch();
  tools->addWidget(select_all_);
  tools->addWidget(invert_);
  // The tool buttons take row 4, below the three position rows 1 to 3.
  grid->addLayout(tools, 4, 0, 1, 13);
  return box;
}

QWidget* SelectionPanel::BuildTypePanel() {
  auto* column = new QWidget;
  auto* v = new QVBoxLayout(column);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);

  auto* type_box = new QGroupBox(QStringLiteral("投注类型选择"));
  auto* t = new QGridLayout(type_box);
  t->setContentsMargins(4, 2, 4, 2);
  t->setVerticalSpacing(2);
  direct_ = new QRadioButton(QStringLiteral("直选投注"));
  group_ = new QRadioButton;
  group_->setToolTip(QStringLiteral("组选投注：在右边的列表中选组合投注、组3单投或组6单投"));
  group_->setFixedSize(group_->sizeHint());  // no caption: the indicator is the whole button
  group_type_ = new QComboBox;
  for (std::string_view item : kGroupTypeItems) group_type_->addItem(Qs(item));
  t->addWidget(direct_, 0, 0, 1, 2);
  t->addWidget(group_, 1, 0);
  t->addWidget(group_type_, 1, 1);
  t->addWidget(new QLabel(QStringLiteral("投注方式")), 2, 0);
  bet_type_ = ReadOnlyField(80);
  t->addWidget(bet_type_, 2, 1);
  generate_ = new QPushButton(QStringLiteral("投注"));
  generate_->setToolTip(QStringLiteral("生成投注结果 (F5)"));
  t->addWidget(generate_, 3, 0, 1, 2);
  connect(direct_, &QRadioButton::clicked, this, [this] {
    selection_.ChooseDirect();
    Changed();
  });
  connect(group_, &QRadioButton::clicked, this, [this] {
    selection_.ChooseGroup();
    Changed();
  });
  connect(group_type_, &QComboBox::activated, this, [this](int index) {
    selection_.ChooseGroupType(index);
    Changed();
  });
  // Generating is left to the owner, so no model call and no changed callback happen here.
  connect(generate_, &QPushButton::clicked, this, [this] { callbacks_.generate(); });
  v->addWidget(type_box);

  auto* money_box = new QGroupBox(QStringLiteral("投资统计"));
  auto* m = new QGridLayout(money_box);
  m->setContentsMargins(4, 2, 4, 2);
  m->setVerticalSpacing(2);
  m->addWidget(new QLabel(QStringLiteral("投注数量")), 0, 0);
  count_ = ReadOnlyField(80);
  m->addWidget(count_, 0, 1);
  m->addWidget(new QLabel(QStringLiteral("投注金额")), 1, 0);
  amount_ = ReadOnlyField(80);
  m->addWidget(amount_, 1, 1);
  v->addWidget(money_box);
  v->addStretch();
  return column;
}

void SelectionPanel::ShowDrawTime(const QString& text) { draw_time_->setText(text); }

void SelectionPanel::Render() {
  {
    const QSignalBlocker block(issue_);
    const auto& issues = selection_.issue_list();
    // The list is refilled only when its length differs from the model's. Repeated renders then
    // skip re-adding thousands of entries.
    if (issue_->count() != static_cast<int>(issues.size())) {
      issue_->clear();
      for (const std::string& issue : issues) issue_->addItem(Qs(issue));
    }
    // findText gives -1 for an issue that is not listed, and that leaves the box with no current
    // item.
    issue_->setCurrentIndex(issue_->findText(Qs(selection_.issue())));
  }
  for (int p = 0; p < 3; ++p) {
    const Position position = static_cast<Position>(p);
    const std::string& text = selection_.selection(position);
    for (int d = 0; d < 10; ++d) {
      // A digit is drawn as chosen when it appears in its position's selection text.
      MarkChosen(digits_[p][d], IsDigitChosen(text, static_cast<char>('0' + d)));
    }
    fields_[p]->setText(Qs(text));
    // The blocker lasts for this loop pass only, and it silences the box while Render sets its
    // index.
    const QSignalBlocker block(quick_[p]);
    quick_[p]->setCurrentIndex(selection_.quick_select_item(position));
  }
  // An empty picture name leaves the button as it was last drawn. The clear-all picture gets the
  // clear caption as its fallback, and any other picture gets the select caption.
  if (!selection_.select_all_picture().empty()) {
    ShowPicture(select_all_, selection_.select_all_picture(),
                selection_.select_all_picture() == kClearAllPicture ? QStringLiteral("全部清除")
                                                                    : QStringLiteral("全部选中"));
  }
  {
    // Both radios come from one flag, so exactly one of them ends up checked.
    const QSignalBlocker b1(direct_), b2(group_), b3(group_type_);
    direct_->setChecked(selection_.direct_radio());
    group_->setChecked(!selection_.direct_radio());
    group_type_->setCurrentIndex(selection_.group_type_index());
  }
  bet_type_->setText(Qs(selection_.bet_type()));
  count_->setText(QString::number(selection_.bet_list().count()));
  amount_->setText(QString::number(selection_.bet_list().amount()));
}

}  // namespace kelto
