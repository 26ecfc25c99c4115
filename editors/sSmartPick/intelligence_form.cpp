#include "editors/sSmartPick/intelligence_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editors/frame/editor_identity.h"

namespace kelto::editors {
namespace {

EditorInfo IntelligenceInfo() {
  EditorInfo info = EditorInfoFor(manifest::kIntelligentEditor);
  info.help_page = "aptitude.html";
  info.max_bound = 32767;
  return info;
}

constexpr const char* kExplanation[] = {
    "     智能过滤是指用户通过软件连接读取本站专家当期分析条",
    "件,实现智能过滤,用户只可选取使用本站过滤条件内容,并不能",
    "查看具体内容.",
};

constexpr const char* kNoExpertNote = "本机无专家条件：每条都计为不满足，须设容错范围";

}  // namespace

TIntelligence::TIntelligence(QWidget* parent)
    : TickedNamesForm(IntelligenceInfo(), kCategoryLabel, kCategories, parent) {
  setObjectName("TIntelligence");

  auto* content = new QGroupBox(QString::fromUtf8("过滤内容"), this);
  auto* grid = new QGridLayout;
  const std::vector<QCheckBox*>& boxes = CreateBoxes(content, QStringLiteral("category"));
  for (std::size_t i = 0; i < boxes.size(); ++i)
    grid->addWidget(boxes[i], static_cast<int>(i / 3), static_cast<int>(i % 3));
  auto* check = new QPushButton(QString::fromUtf8("历史验证"), content);
  auto* update = new QPushButton(QString::fromUtf8("数据更新"), content);
  // Both stay disabled: this editor has no history check or data update of its own.
  check->setEnabled(false);
  update->setEnabled(false);
  auto* all = new QPushButton(QString::fromUtf8("全选"), content);
  all->setObjectName("tickAllButton");
  auto* none = new QPushButton(QString::fromUtf8("全清"), content);
  none->setObjectName("untickAllButton");
  for (QPushButton* b : {check, update, all, none}) b->setAutoDefault(false);
  connect(all, &QPushButton::clicked, this, [this] { TickAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { TickAll(false); });
  auto* under = new QHBoxLayout;
  for (QPushButton* b : {check, update, all, none}) under->addWidget(b);
  auto* content_layout = new QVBoxLayout(content);
  content_layout->addLayout(grid);
  content_layout->addLayout(under);

  auto* explanation_box = new QGroupBox(QString::fromUtf8("智能过滤说明"), this);
  auto* explanation = new QPlainTextEdit(ExplanationText(kExplanation), explanation_box);
  explanation->setReadOnly(true);
  // The three lines are broken where they should break; the box only scrolls if a font is wider.
  explanation->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* explanation_layout = new QVBoxLayout(explanation_box);
  explanation_layout->addWidget(explanation);
  // There are no published expert conditions here, so no category line has a test: a run counts
  // every keep or remove line of this row as failed, and only the tolerance band lets numbers
  // through. Say so where the lines are made, or a run that empties the list looks like a fault.
  auto* note = new QLabel(QString::fromUtf8(kNoExpertNote), explanation_box);
  note->setObjectName("noExpertNote");
  note->setToolTip(QString::fromUtf8(
      "本机没有专家分析条件，每条条件在过滤时都计为一次不满足；容错范围决定允许几条不满足，"
      "否则本行会滤除全部号码。详见帮助。"));
  note->setStyleSheet(QStringLiteral("color: #b00000;"));
  explanation_layout->addWidget(note);
  explanation_layout->setSpacing(2);

  auto* choice = new QGroupBox(QString::fromUtf8("符合条件的投注"), this);
  auto* choice_layout = new QHBoxLayout(choice);
  choice_layout->addWidget(keep_button());
  choice_layout->addWidget(remove_button());

  auto* left = new QVBoxLayout;
  left->addWidget(content);
  left->addWidget(explanation_box, 1);
  left->addWidget(choice);
  auto* middle = new QHBoxLayout;
  middle->addLayout(left, 1);
  middle->addWidget(ListButtons());
  ListPanel()->setMinimumWidth(180);
  middle->addWidget(ListPanel());

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(middle, 1);
  layout->addWidget(BottomRow());

  StartUp();
  // The form's size, grown where the tick rows and the captions need more: squeezed to a fixed
  // size smaller than its contents, the rows were drawn over each other.
  setFixedSize(QSize(650, 375).expandedTo(minimumSizeHint()));
}

}  // namespace kelto::editors
