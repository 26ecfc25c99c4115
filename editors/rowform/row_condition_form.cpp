/*
 * Builds one generic editor window from a RowBuilder: a page of value controls per choice in a
 * stacked widget, optional count or digit-bound spin boxes, a typed-line field, and the frame's
 * keep/remove buttons and list. Input and ShowInput map the current page's controls to a RowInput
 * and back. BuildCondition composes a line with ComposeRowLine and checks it with ParseRowLine.
 * ShowClickedRow parses a selected row into the controls, or into the typed field when parsing
 * fails.
 */
#include "editors/rowform/row_condition_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "editors/frame/editor_identity.h"
#include "ui/screen_fit.h"

namespace kelto::editors {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Splits on runs of ASCII or full-width commas and whitespace, dropping empty pieces; e.g.
// "123，456  789" gives three values.
std::vector<std::string> SplitTyped(const QString& text) {
  std::vector<std::string> values;
  for (const QString& piece :
       text.split(QRegularExpression(QStringLiteral("[,，\\s]+")), Qt::SkipEmptyParts))
    values.push_back(piece.toStdString());
  return values;
}

}  // namespace

EditorInfo RowEditorInfo(const RowBuilder& builder) {
  // The registry's info for the row's editor supplies everything else; only the help page and the
  // bound limit are overridden here.
  EditorInfo info = EditorInfoFor(BuilderRow(builder).editor);
  info.help_page = builder.help_page;
  info.max_bound = 100;
  return info;
}

TRowConditionForm::TRowConditionForm(const RowBuilder& builder, QWidget* parent, int max_count)
    : EditorFrame(RowEditorInfo(builder), parent),
      builder_(builder),
      max_count_(max_count > 0 ? std::min(max_count, builder.max_count) : builder.max_count) {
  setObjectName("TRowConditionForm");
  setMinimumSize(760, 420);

  auto* values = new QGroupBox(QString::fromUtf8("第一步：选取条件"), this);
  auto* values_layout = new QVBoxLayout(values);
  // The chooser is made only with two or more choices. Otherwise chooser_ stays null and the stack
  // shows its first page.
  if (builder_.choices.size() > 1) {
    chooser_ = new QComboBox(values);
    chooser_->setObjectName("choiceBox");
    for (const BuilderChoice& c : builder_.choices) chooser_->addItem(Q(c.label));
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(Q(builder_.choice_caption + "："), values));
    line->addWidget(chooser_, 1);
    values_layout->addLayout(line);
  }
  pages_ = new QStackedWidget(values);
  // page_controls_ is sized before the loop so that the references handed to BuildPage stay valid.
  // Each Page also sits at the same index as its widget in the stack, which Input and ShowInput
  // rely on.
  page_controls_.resize(builder_.choices.size());
  for (std::size_t i = 0; i < builder_.choices.size(); ++i)
    pages_->addWidget(BuildPage(builder_.choices[i], page_controls_[i]));
  if (chooser_)
    connect(chooser_, &QComboBox::currentIndexChanged, pages_, &QStackedWidget::setCurrentIndex);
  values_layout->addWidget(pages_, 1);
  if (QWidget* extra = BuildExtra()) values_layout->addWidget(extra);

  typed_ = new QLineEdit(values);
  typed_->setObjectName("typedLine");
  typed_->setPlaceholderText(QString::fromUtf8("或直接输入一行条件，例如 ") + Q(builder_.example));
  values_layout->addWidget(typed_);

  auto* step2 = new QGroupBox(QString::fromUtf8("第二步：过滤操作"), this);
  auto* step2_layout = new QHBoxLayout(step2);
  step2_layout->addWidget(keep_button());
  step2_layout->addWidget(remove_button());

  auto* left = new QVBoxLayout;
  left->addWidget(values, 1);
  left->addWidget(step2);
  auto* middle = new QHBoxLayout;
  middle->addLayout(left, 3);
  middle->addWidget(ListButtons());
  middle->addWidget(ListPanel(), 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(middle, 1);
  layout->addWidget(BottomRow());

  StartUp();
  ui::FitToScreen(this);
}

QWidget* TRowConditionForm::BuildPage(const BuilderChoice& choice, Page& page) {
  auto* widget = new QWidget;
  auto* grid = new QGridLayout(widget);
  switch (choice.kind) {
    case ValueKind::kTicks:
      for (std::size_t i = 0; i < choice.names.size(); ++i) {
        auto* box = new QCheckBox(Q(choice.names[i]), widget);
        box->setObjectName(Q("value_" + choice.names[i]));
        page.ticks.push_back(box);
        // Ticks fill the grid row by row, builder_.columns per row. With 8 columns, the tenth name
        // (index 9) lands in row 1, column 1.
        grid->addWidget(box, static_cast<int>(i) / builder_.columns,
                        static_cast<int>(i) % builder_.columns);
      }
      break;
    case ValueKind::kDigitSets:
      page.digits.resize(static_cast<std::size_t>(choice.digit_sets));
      for (int s = 0; s < choice.digit_sets; ++s) {
        // A set without a caption gets an empty label, so its digit boxes still sit in columns 1
        // to 10.
        const std::string label =
            s < static_cast<int>(choice.set_labels.size()) ? choice.set_labels[s] : "";
        grid->addWidget(new QLabel(Q(label), widget), s, 0);
        for (int d = 0; d < 10; ++d) {
          auto* box = new QCheckBox(QString::number(d), widget);
          box->setObjectName(QStringLiteral("set%1digit%2").arg(s).arg(d));
          page.digits[s].push_back(box);
          grid->addWidget(box, s, d + 1);
        }
      }
      break;
    case ValueKind::kNumbers:
    case ValueKind::kWildcards:
      page.text = new QLineEdit(widget);
      page.text->setObjectName("valueText");
      page.text->setPlaceholderText(choice.kind == ValueKind::kNumbers
                                        ? QString::fromUtf8("号码，用逗号或空格分开，如 123 456")
                                        : QString::fromUtf8("通配号码，“*”代表任意数字，如 1*3"));
      grid->addWidget(page.text, 0, 0);
      break;
  }
  grid->setRowStretch(grid->rowCount(), 1);
  return widget;
}

QWidget* TRowConditionForm::BuildExtra() {
  if (builder_.extra == LineExtra::kNone) return nullptr;
  auto* widget = new QWidget;
  auto* line = new QHBoxLayout(widget);
  line->setContentsMargins(0, 0, 0, 0);
  if (builder_.extra == LineExtra::kCount) {
    count_ = new QSpinBox(widget);
    count_->setObjectName("countBox");
    count_->setRange(1, max_count_);
    // The count starts at 10 unless the cap is smaller; with a cap of 6 it starts at 6.
    count_->setValue(std::min(10, max_count_));
    line->addWidget(new QLabel(QString::fromUtf8("与最近"), widget));
    line->addWidget(count_);
    line->addWidget(new QLabel(QString::fromUtf8("期开奖号码比较"), widget));
  } else {
    lower_count_ = new QSpinBox(widget);
    lower_count_->setObjectName("lowerCount");
    upper_count_ = new QSpinBox(widget);
    upper_count_->setObjectName("upperCount");
    // Both bounds range from 0 to 3 and start at 0 and 3, the widest band.
    for (QSpinBox* b : {lower_count_, upper_count_}) b->setRange(0, 3);
    upper_count_->setValue(3);
    line->addWidget(new QLabel(QString::fromUtf8("号码中含以上数字"), widget));
    line->addWidget(lower_count_);
    line->addWidget(new QLabel(QString::fromUtf8("至"), widget));
    line->addWidget(upper_count_);
    line->addWidget(new QLabel(QString::fromUtf8("个"), widget));
  }
  line->addStretch(1);
  return widget;
}

RowInput TRowConditionForm::Input() const {
  RowInput input;
  input.keep = keep_button()->isChecked();
  // The choice is taken from the stack's index, not the combo's, so it also holds for
  // single-choice rows that have no chooser.
  input.choice = pages_->currentIndex();
  const BuilderChoice& choice = builder_.choices[static_cast<std::size_t>(input.choice)];
  const Page& page = page_controls_[static_cast<std::size_t>(input.choice)];
  switch (choice.kind) {
    case ValueKind::kTicks:
      for (std::size_t i = 0; i < page.ticks.size(); ++i)
        if (page.ticks[i]->isChecked()) input.values.push_back(choice.names[i]);
      break;
    case ValueKind::kDigitSets:
      for (const std::vector<QCheckBox*>& set : page.digits) {
        std::string digits;
        for (int d = 0; d < 10; ++d)
          if (set[d]->isChecked()) digits += static_cast<char>('0' + d);
        // Every set adds one value even when none of its digits is ticked. The emptiness check in
        // BuildCondition therefore cannot catch an empty set; the parse that follows refuses it.
        input.values.push_back(digits);
      }
      break;
    case ValueKind::kNumbers:
    case ValueKind::kWildcards:
      input.values = SplitTyped(page.text->text());
      break;
  }
  // Count and bounds are read only when their spin boxes exist; otherwise RowInput's defaults
  // remain.
  if (count_) input.count = count_->value();
  if (lower_count_) {
    input.lower = lower_count_->value();
    input.upper = upper_count_->value();
  }
  return input;
}

void TRowConditionForm::ShowInput(const RowInput& input) {
  // Resetting first keeps ticks from an earlier row or another page from lingering, since the
  // loops below only tick.
  ResetControls();
  (input.keep ? keep_button() : remove_button())->setChecked(true);
  // Setting the combo changes the page through its connection. The stack is also set directly for
  // rows that have no chooser.
  if (chooser_) chooser_->setCurrentIndex(input.choice);
  pages_->setCurrentIndex(input.choice);
  const BuilderChoice& choice = builder_.choices[static_cast<std::size_t>(input.choice)];
  Page& page = page_controls_[static_cast<std::size_t>(input.choice)];
  switch (choice.kind) {
    case ValueKind::kTicks:
      for (const std::string& v : input.values)
        for (std::size_t i = 0; i < choice.names.size(); ++i)
          if (choice.names[i] == v) page.ticks[i]->setChecked(true);
      break;
    case ValueKind::kDigitSets:
      // Sets beyond the page's rows and characters other than digits are skipped, so an odd value
      // cannot index past the boxes.
      for (std::size_t s = 0; s < page.digits.size() && s < input.values.size(); ++s)
        for (char c : input.values[s])
          if (c >= '0' && c <= '9')
            page.digits[s][static_cast<std::size_t>(c - '0')]->setChecked(true);
      break;
    case ValueKind::kNumbers:
    case ValueKind::kWildcards: {
      QStringList values;
      for (const std::string& v : input.values) values << Q(v);
      page.text->setText(values.join(','));
      break;
    }
  }
  // QSpinBox clamps out-of-range values, so a count above the cap shows as the cap.
  if (count_) count_->setValue(input.count);
  if (lower_count_) {
    lower_count_->setValue(input.lower);
    upper_count_->setValue(input.upper);
  }
}

// A refusal is shown as a warning under the system title; the callers then return nullopt, so no
// condition is added.
void TRowConditionForm::Refuse(const std::string& why) {
  prompter().Tell(why, kSystemTitle, PromptIcon::kWarning);
}

std::optional<std::string> TRowConditionForm::BuildCondition() {
  RowInput input;
  std::string error;
  const QString typed = typed_->text().trimmed();
  // A typed line takes priority and the controls are ignored. It is cleared only once it parses,
  // so a refused line stays in the field for correction.
  if (!typed.isEmpty()) {
    if (!ParseRowLine(builder_, typed.toStdString(), input, error)) {
      Refuse("输入的条件无法使用：" + error);
      return std::nullopt;
    }
    typed_->clear();
    // The parsed input is composed again, so the stored line takes the builder's form (blanks
    // dropped) rather than the text as typed.
    return ComposeRowLine(builder_, input);
  }
  input = Input();
  if (input.values.empty()) {
    Refuse("请至少选择一个值！");
    return std::nullopt;
  }
  const std::string line = ComposeRowLine(builder_, input);
  // The controls offer only what the row reads; what they cannot guard (an empty digit row, a
  // mistyped number) the row's parser refuses.
  if (!ParseRowLine(builder_, line, input, error)) {
    Refuse(error);
    return std::nullopt;
  }
  return line;
}

void TRowConditionForm::ShowClickedRow() {
  std::string text;
  for (int i = 0; i < condition_list()->count(); ++i)
    if (condition_list()->item(i)->isSelected())
      text = condition_list()->item(i)->text().toStdString();
  RowInput input;
  std::string error;
  // An empty selection also resets the controls and leaves the typed field empty.
  if (!text.empty() && ParseRowLine(builder_, text, input, error)) {
    ShowInput(input);
  } else {
    // A row the controls cannot show (one written elsewhere) is offered as a typed line to mend.
    ResetControls();
    typed_->setText(Q(text));
  }
  RefreshStatus();
}

void TRowConditionForm::ResetControls() {
  for (Page& page : page_controls_) {
    for (QCheckBox* box : page.ticks) box->setChecked(false);
    for (auto& set : page.digits)
      for (QCheckBox* box : set) box->setChecked(false);
    if (page.text) page.text->clear();
  }
  // The typed field is cleared as well, so a stale typed line cannot override the controls on the
  // next build.
  typed_->clear();
}

}  // namespace kelto::editors
