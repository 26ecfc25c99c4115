/*
 * Builds the relation-filter editor: kRelationRows reference rows, each with a previous/current
 * period choice, and as many filter rows. Every row has a tick, an item box and a value box whose
 * list follows the item. BuildCondition gathers the ticked rows into RelationPiece lists, checks
 * each piece with RelationPieceError and hands the lists with the keep flag to RelationCondition.
 * ShowClickedRow runs the reverse through ParseRelationRow and ShowPiece. Through SetRowTicked, a
 * row's widgets are enabled only while its tick is on. SaveFile and LoadFile keep the condition
 * list in a text file whose first line is kFileHeader.
 */
#include "editors/sLinkage/conjunction_form.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/text_file.h"
#include "editors/frame/editor_identity.h"

namespace kelto::editors {
namespace {

// SaveFile writes this as the first line, and LoadFile requires it there.
constexpr char kFileHeader[] = "关联过滤";
constexpr char kConditionFileFilter[] = "关联过滤条件(*.ksx)";

// Starts from the manifest's info for the relation editor and overrides help, bound and two frame
// behaviours.
EditorInfo ConjunctionInfo() {
  EditorInfo info = EditorInfoFor(manifest::kRelationEditor);
  info.help_page = "conjunction.html";
  info.help_caption = "帮助?";
  info.max_bound = 100;
  info.exit_posts_cancel = false;
  info.refresh_status_after_edit = false;
  return info;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// For an editable box this is the text in its edit field, which may be typed text that is not in
// the list.
std::string Text(const QComboBox* box) { return box->currentText().toStdString(); }

}  // namespace

// Replaces the value list with the values RelationValues gives for the item box's text and picks
// the first one. With no values, the value box is left empty with a blank edit field.
void FillValueList(QComboBox* item, QComboBox* value) {
  value->clear();
  value->setEditText(QString());
  for (const std::string& v : RelationValues(Text(item))) value->addItem(Q(v));
  if (value->count() > 0) value->setCurrentIndex(0);
}

TfConjunction::TfConjunction(QWidget* parent) : EditorFrame(ConjunctionInfo(), parent) {
  setObjectName("TfConjunction");
  setFixedSize(645, 501);

  auto* reference_box = new QGroupBox(QString::fromUtf8("参考条件设置"), this);
  auto* reference_grid = new QGridLayout(reference_box);
  auto* filter_box = new QGroupBox(QString::fromUtf8("过滤条件设置"), this);
  auto* filter_grid = new QGridLayout(filter_box);
  // Row i of each box sits on grid row i. Reference rows use six columns, filter rows four.
  for (int i = 0; i < kRelationRows; ++i) {
    references_[i] = MakeRow(reference_box, true, i);
    const ConditionRow& r = references_[i];
    reference_grid->addWidget(r.tick, i, 0);
    reference_grid->addWidget(r.previous, i, 1);
    reference_grid->addWidget(r.current, i, 2);
    reference_grid->addWidget(r.item, i, 3);
    reference_grid->addWidget(r.equals, i, 4);
    reference_grid->addWidget(r.value, i, 5);
    filters_[i] = MakeRow(filter_box, false, i);
    const ConditionRow& f = filters_[i];
    filter_grid->addWidget(f.tick, i, 0);
    filter_grid->addWidget(f.item, i, 1);
    filter_grid->addWidget(f.equals, i, 2);
    filter_grid->addWidget(f.value, i, 3);
  }
  // Only the item and value columns stretch.
  reference_grid->setColumnStretch(3, 1);
  reference_grid->setColumnStretch(5, 1);
  filter_grid->setColumnStretch(1, 1);
  filter_grid->setColumnStretch(3, 1);

  auto* operation = new QGroupBox(QString::fromUtf8("过滤操作"), this);
  auto* operation_layout = new QHBoxLayout(operation);
  operation_layout->addWidget(keep_button());
  operation_layout->addWidget(remove_button());

  auto* explanation_box = new QGroupBox(QString::fromUtf8("过滤说明"), this);
  auto* explanation =
      new QLabel(QString::fromUtf8("    关联过滤是将满足参考条件的号码按照过滤条件的\n"
                                   "设置进行过滤。不满足参考条件的号码不做任何处理。"),
                 explanation_box);
  auto* explanation_layout = new QVBoxLayout(explanation_box);
  explanation_layout->addWidget(explanation);

  auto* left = new QVBoxLayout;
  left->addWidget(reference_box);
  left->addWidget(operation);
  left->addWidget(filter_box);
  left->addWidget(explanation_box);
  auto* middle = new QHBoxLayout;
  middle->addLayout(left, 3);
  middle->addWidget(ListButtons());
  middle->addWidget(ListPanel(), 2);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(middle, 1);
  layout->addWidget(BottomRow());

  StartUp();
}

TfConjunction::ConditionRow TfConjunction::MakeRow(QWidget* parent, bool reference, int index) {
  ConditionRow row;
  // Object names such as "reference0Tick" or "filter2Value" count from 0, while captions such as
  // 参考1 count from 1.
  const QString name = QStringLiteral("%1%2").arg(reference ? "reference" : "filter").arg(index);
  row.tick =
      new QCheckBox(QString::fromUtf8(reference ? "参考%1" : "过滤%1").arg(index + 1), parent);
  row.tick->setObjectName(name + "Tick");
  if (reference) {
    row.previous = new QRadioButton(QString::fromUtf8("前期"), parent);
    row.previous->setObjectName(name + "Previous");
    row.current = new QRadioButton(QString::fromUtf8("本期"), parent);
    row.current->setObjectName(name + "Current");
    // Each row has its own button group, so the two radios exclude each other only within the row,
    // with current as the default. Filter rows leave both radio pointers null.
    auto* pair = new QButtonGroup(parent);
    pair->addButton(row.previous);
    pair->addButton(row.current);
    row.current->setChecked(true);
  }
  row.item = new QComboBox(parent);
  row.item->setObjectName(name + "Item");
  // The box is editable, but NoInsert keeps typed text out of its list.
  row.item->setEditable(true);
  row.item->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& item : RelationItems()) row.item->addItem(Q(item));
  row.item->setMinimumContentsLength(6);
  // The field is narrow in the reference row; the list it opens shows every item whole.
  QAbstractItemView* list = row.item->view();
  // The width of the widest entry, plus both frame edges, a scroll bar and 8 pixels.
  list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                        list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
  row.equals = new QLabel(QString::fromUtf8("等于"), parent);
  row.value = new QComboBox(parent);
  row.value->setObjectName(name + "Value");
  row.value->setEditable(true);
  row.value->setInsertPolicy(QComboBox::NoInsert);
  row.value->setMinimumContentsLength(4);
  // The value list is filled once by hand because the item signal is not connected yet.
  row.item->setCurrentIndex(0);
  FillValueList(row.item, row.value);
  QComboBox* item = row.item;
  QComboBox* value = row.value;
  // Refills the value list on every text change, typed ones included. The lambda holds the two box
  // pointers, not the row.
  connect(item, &QComboBox::currentTextChanged, this,
          [item, value] { FillValueList(item, value); });
  // The row is captured by value, but its pointers are the same, so the copy drives the same
  // widgets. Rows start unticked and disabled.
  connect(row.tick, &QCheckBox::toggled, this, [this, row](bool on) { SetRowTicked(row, on); });
  SetRowTicked(row, false);
  return row;
}

void TfConjunction::SetRowTicked(const ConditionRow& row, bool ticked) {
  // A changed tick emits toggled, which calls back here; that second call finds the tick already
  // matching and only sets the enabled states. The null radios of filter rows are skipped.
  if (row.tick->isChecked() != ticked) row.tick->setChecked(ticked);
  for (QWidget* w : std::initializer_list<QWidget*>{row.previous, row.current, row.item, row.equals,
                                                    row.value}) {
    if (w) w->setEnabled(ticked);
  }
}

std::optional<std::string> TfConjunction::BuildCondition() {
  std::vector<RelationPiece> references;
  // References follow the order of the ticked rows, and previous is read from each row's radio.
  for (const ConditionRow& r : references_) {
    if (r.tick->isChecked())
      references.push_back({r.previous->isChecked(), Text(r.item), Text(r.value)});
  }
  if (references.empty()) {
    prompter().Tell("请选择参考条件", kSystemTitle, PromptIcon::kWarning);
    return std::nullopt;
  }
  std::vector<RelationPiece> filters;
  // Filter pieces always carry previous as false.
  for (const ConditionRow& f : filters_)
    if (f.tick->isChecked()) filters.push_back({false, Text(f.item), Text(f.value)});
  if (filters.empty()) {
    prompter().Tell("请选择过滤条件", kSystemTitle, PromptIcon::kWarning);
    return std::nullopt;
  }
  // References are checked before filters, and only the first error is shown.
  for (const std::vector<RelationPiece>* pieces : {&references, &filters}) {
    for (const RelationPiece& piece : *pieces) {
      if (const std::string error = RelationPieceError(piece); !error.empty()) {
        prompter().Tell(error, kSystemTitle, PromptIcon::kWarning);
        return std::nullopt;
      }
    }
  }
  return RelationCondition(references, keep_button()->isChecked(), filters);
}

// Ticking the row enables its widgets through the toggled connection. findText gives -1 for an
// unlisted text, which clears the choice.
void TfConjunction::ShowPiece(const ConditionRow& row, const RelationPiece& piece) {
  row.tick->setChecked(true);
  // An item or value the box does not list leaves it without a choice.
  row.item->setCurrentIndex(row.item->findText(Q(piece.item)));
  if (row.item->currentIndex() < 0) row.item->setEditText(QString());
  // Refilled here as well, because setting an unchanged item emits no text change, and the value
  // lookup must see this item's list.
  FillValueList(row.item, row.value);
  row.value->setCurrentIndex(row.value->findText(Q(piece.value)));
  if (row.value->currentIndex() < 0) row.value->setEditText(QString());
}

void TfConjunction::ShowClickedRow() {
  // Nothing happens without a selection. The text parsed is taken from the current item.
  if (condition_list()->selectedItems().isEmpty()) return;
  QListWidgetItem* focused = condition_list()->currentItem();
  const RelationRow row = ParseRelationRow(focused ? focused->text().toStdString() : std::string());
  // All ticks are cleared first, which disables every row, so only the parsed pieces show. Pieces
  // fill rows in order from the first.
  for (const ConditionRow& r : references_) r.tick->setChecked(false);
  for (const ConditionRow& f : filters_) f.tick->setChecked(false);
  // The period radio is set before ShowPiece ticks and fills the row.
  for (std::size_t i = 0; i < row.references.size(); ++i) {
    (row.references[i].previous ? references_[i].previous : references_[i].current)
        ->setChecked(true);
    ShowPiece(references_[i], row.references[i]);
  }
  (row.keep ? keep_button() : remove_button())->setChecked(true);
  for (std::size_t i = 0; i < row.filters.size(); ++i) ShowPiece(filters_[i], row.filters[i]);
  RefreshStatus();
}

void TfConjunction::SaveFile() {
  // An empty list writes no file.
  if (condition_list()->count() == 0) return;
  std::optional<std::string> path =
      files().AskSavePath({}, {}, "关联过滤条件", kConditionFileFilter, {});
  if (!path) return;
  std::vector<std::string> lines = {kFileHeader};
  for (const std::string& row : Rows()) lines.push_back(row);
  std::string error;
  if (!text::WriteTextFile(*path, lines, &error)) ShowFileError(error);
}

void TfConjunction::LoadFile() {
  std::optional<std::string> path = files().AskOpenPath({}, {}, kConditionFileFilter);
  if (!path) return;
  // The list is cleared once a path is chosen, so an unreadable file or a wrong header leaves it
  // empty.
  condition_list()->clear();
  std::vector<std::string> lines;
  std::string error;
  if (!text::ReadTextFile(*path, lines, &error)) {
    ShowFileError(error);
    return;
  }
  if (lines.empty() || lines.front() != kFileHeader) {
    prompter().Tell("请调用正确的关联过滤条件", kSystemTitle, PromptIcon::kWarning);
    return;
  }
  // Every line after the header becomes a condition as it stands, unchecked.
  for (std::size_t i = 1; i < lines.size(); ++i) condition_list()->addItem(Q(lines[i]));
}

}  // namespace kelto::editors
