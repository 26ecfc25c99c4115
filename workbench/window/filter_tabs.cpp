/*
 * Builds the filter panel's widgets from the row specs and binds them to FilterPanel. The
 * constructor lays out four tabs. For each group, BuildGroup adds the group's head boxes and one
 * grid line per row, hands each row to the builder for its kind, and records the widgets in rows_,
 * select_all_ and group_tolerance_. Every click writes to the panel model and then calls Changed.
 * Render reads the model back into every widget with signals blocked.
 */
#include "workbench/window/filter_tabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "workbench/selection/condition_reading.h"
#include "workbench/window/widget_style.h"

namespace kelto {
namespace {

// Every range row's caption opens this same help page.
constexpr std::string_view kRangeHelpPage = "general.html";
// Kill rows: the caption, ten digit boxes, a gap, the tolerance box.
constexpr int kKillToleranceColumn = 12;
// Red text on a pink field. Render puts it on both lists of a reversed range and clears it with an
// empty sheet.
constexpr const char* kReversedRangeStyle = "QComboBox { color: #c00000; background: #ffe0e0; }";

// The items are the numbers first..last in order, so an item's index plus `first` is its value;
// the handlers compute values this way instead of parsing the text. With first 0, index 5 is the
// value 5.
QComboBox* NumberList(int first, int last) {
  auto* list = new QComboBox;
  for (int v = first; v <= last; ++v) list->addItem(QString::number(v));
  list->setFixedWidth(48);
  return list;
}

QCheckBox* ToleranceBox() {
  auto* box = new QCheckBox;
  box->setToolTip(QStringLiteral("容错：勾选后，本行不满足时不直接滤除，而计入总容错范围"));
  return box;
}

// QPlainTextEdit returns its text with LF line ends, so CRLF is turned into LF here; otherwise
// Render's comparison would never match and the field would be reset on every call.
QString ConditionLinesForDisplay(const std::string& text) {
  QString shown = Qs(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

}  // namespace

FilterTabs::FilterTabs(FilterPanel& panel, const ConditionFields& fields, Callbacks callbacks,
                       QWidget* parent)
    : QWidget(parent), panel_(panel), fields_(fields), callbacks_(std::move(callbacks)) {
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);
  tabs_ = new QTabWidget;
  // Only groups A and F get this heading; the other groups get an empty title.
  const QString keep = QStringLiteral("符合以下条件的保留");

  auto* basic = new QWidget;
  auto* basic_row = new QHBoxLayout(basic);
  basic_row->setContentsMargins(2, 2, 2, 2);
  basic_row->addWidget(BuildGroup(RowGroup::kA, keep));
  // Group B takes the spare width of the first tab.
  basic_row->addWidget(BuildGroup(RowGroup::kB, {}), 1);
  // Each tab is named by GroupTab after the first group it holds.
  tabs_->addTab(basic, Qs(GroupTab(RowGroup::kA)));

  auto* kill = new QWidget;
  auto* kill_row = new QHBoxLayout(kill);
  kill_row->setContentsMargins(2, 2, 2, 2);
  kill_row->addWidget(BuildGroup(RowGroup::kK, {}));
  kill_row->addStretch();
  tabs_->addTab(kill, Qs(GroupTab(RowGroup::kK)));

  auto* advanced = new QWidget;
  auto* advanced_row = new QHBoxLayout(advanced);
  advanced_row->setContentsMargins(2, 2, 2, 2);
  // D and E share the tab's width evenly.
  advanced_row->addWidget(BuildGroup(RowGroup::kD, {}), 1);
  advanced_row->addWidget(BuildGroup(RowGroup::kE, {}), 1);
  tabs_->addTab(advanced, Qs(GroupTab(RowGroup::kD)));

  auto* advanced_b = new QWidget;
  auto* advanced_b_column = new QVBoxLayout(advanced_b);
  advanced_b_column->setContentsMargins(2, 2, 2, 2);
  auto* advanced_b_row = new QHBoxLayout;
  advanced_b_row->addWidget(BuildGroup(RowGroup::kF, keep), 1);
  // A stretch of the same factor holds group F to half the tab's width, and the column's stretch
  // below keeps the group at the top.
  advanced_b_row->addStretch(1);
  advanced_b_column->addLayout(advanced_b_row);
  advanced_b_column->addStretch();
  tabs_->addTab(advanced_b, Qs(GroupTab(RowGroup::kF)));

  v->addWidget(tabs_);
  // The total tolerance bar sits outside the tab widget, so it stays visible on every tab.
  v->addWidget(BuildTotalTolerance());
}

QWidget* FilterTabs::BuildGroup(RowGroup group, const QString& title) {
  auto* box = new QGroupBox(title);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(2);

  // The enum value indexes select_all_ and group_tolerance_, which have kGroupCount slots.
  const int g = static_cast<int>(group);
  select_all_[g] = new QCheckBox(QStringLiteral("全选"));
  group_tolerance_[g] = new QCheckBox(QStringLiteral("容错"));
  if (group == RowGroup::kK) {
    // The rows' tolerance boxes stand apart from the ten digit boxes, right under the group's
    // "容错", which heads their column: beside the digits they read as an eleventh digit.
    grid->addWidget(select_all_[g], 0, 0, 1, kKillToleranceColumn);
    // This is the same column BuildKillRow gives each row's tolerance box, so the group box heads
    // that column.
    grid->addWidget(group_tolerance_[g], 0, kKillToleranceColumn);
    // Column 11 lies between the digit boxes (columns 1 to 10) and the tolerance column; it holds
    // no widget and is kept 14 pixels wide as the gap.
    grid->setColumnMinimumWidth(kKillToleranceColumn - 1, 14);
  } else {
    auto* head = new QHBoxLayout;
    head->addWidget(select_all_[g]);
    head->addStretch();
    head->addWidget(group_tolerance_[g]);
    // Other groups put both head boxes in one layout spanning 14 columns, with the stretch pushing
    // "容错" to the right end.
    grid->addLayout(head, 0, 0, 1, 14);
  }
  connect(select_all_[g], &QCheckBox::clicked, this, [this, group](bool checked) {
    panel_.SetGroupSelectAll(group, checked);
    Changed();
  });
  connect(group_tolerance_[g], &QCheckBox::clicked, this, [this, group](bool checked) {
    panel_.SetGroupTolerance(group, checked);
    Changed();
  });

  const auto [first, last] = GroupRows(group);
  for (int i = first; i <= last; ++i) {
    const int line = i - first + 1;
    // Each builder creates r.enable and r.tolerance, so the two connects below find both boxes for
    // every kind of row.
    switch (FilterRow(i).kind) {
      case RowKind::kRange:
        BuildRangeRow(i, grid, line);
        break;
      case RowKind::kCondition:
        BuildConditionRow(i, grid, line);
        break;
      case RowKind::kDigits:
        BuildKillRow(i, grid, line);
        break;
    }
    RowWidgets& r = rows_[i];
    // The checkboxes use clicked, which Qt emits only on user action and never on setChecked, so
    // Render's writes do not travel back to the model.
    connect(r.enable, &QCheckBox::clicked, this, [this, i](bool checked) {
      panel_.SetRowOn(i, checked);
      Changed();
    });
    connect(r.tolerance, &QCheckBox::clicked, this, [this, i](bool checked) {
      panel_.SetRowTolerance(i, checked);
      Changed();
    });
  }
  grid->setRowStretch(last - first + 2, 1);
  return box;
}

void FilterTabs::BuildRangeRow(int index, QGridLayout* grid, int line) {
  const FilterRowSpec& spec = FilterRow(index);
  RowWidgets& r = rows_[index];
  r.enable = new QCheckBox;
  // Both lists hold list_min..list_max, so `from` and `to` share the same index offset.
  r.from = NumberList(spec.list_min, spec.list_max);
  r.to = NumberList(spec.list_min, spec.list_max);
  r.caption = new QPushButton(Qs(spec.caption));
  r.caption->setFlat(true);
  r.caption->setCursor(Qt::WhatsThisCursor);
  r.caption->setToolTip(QStringLiteral("点击查看帮助"));
  r.tolerance = ToleranceBox();
  grid->addWidget(r.enable, line, 0);
  grid->addWidget(r.from, line, 1);
  grid->addWidget(r.caption, line, 2);
  grid->addWidget(r.to, line, 3);
  grid->addWidget(r.tolerance, line, 4);
  // Both lists send the current pair together: with list_min 0 and indexes 2 and 7, the range is
  // set to 2..7.
  auto apply = [this, index, spec] {
    const RowWidgets& w = rows_[index];
    panel_.SetRange(index, spec.list_min + w.from->currentIndex(),
                    spec.list_min + w.to->currentIndex());
    Changed();
  };
  // activated fires only on a user pick, not on Render's setCurrentIndex.
  connect(r.from, &QComboBox::activated, this, apply);
  connect(r.to, &QComboBox::activated, this, apply);
  connect(r.caption, &QPushButton::clicked, this, [this] { callbacks_.help(kRangeHelpPage); });
}

void FilterTabs::BuildConditionRow(int index, QGridLayout* grid, int line) {
  RowWidgets& r = rows_[index];
  // In a condition row the caption sits on the checkbox and opens no help page.
  r.enable = new QCheckBox(Qs(FilterRow(index).caption));
  r.text = new QPlainTextEdit;
  // The field is only a display; its lines are set through the "设置" editors.
  r.text->setReadOnly(true);
  r.text->setLineWrapMode(QPlainTextEdit::NoWrap);
  r.text->setFixedHeight(38);  // two lines: the band and the first condition
  r.text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  r.text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  r.text->setMinimumWidth(120);
  r.settings = new QPushButton(QStringLiteral("设置"));
  r.settings->setFixedWidth(44);
  r.tolerance = ToleranceBox();
  grid->addWidget(r.enable, line, 0);
  grid->addWidget(r.text, line, 1);
  grid->addWidget(r.settings, line, 2);
  grid->addWidget(r.tolerance, line, 3);
  // Column 1 stretches, so the text fields take the group's spare width.
  grid->setColumnStretch(1, 1);
  // Only the row index is passed on; the window decides which editor or menu to open.
  connect(r.settings, &QPushButton::clicked, this, [this, index] { callbacks_.settings(index); });
  // Hidden widgets still fill rows_, so the connects and Render treat this row like any other.
  if (FilterRow(index).hidden) {
    // The super filter is set by its own editor only; its row is not shown.
    for (QWidget* w : {static_cast<QWidget*>(r.enable), static_cast<QWidget*>(r.text),
                       static_cast<QWidget*>(r.settings), static_cast<QWidget*>(r.tolerance)}) {
      w->setVisible(false);
    }
  }
}

void FilterTabs::BuildKillRow(int index, QGridLayout* grid, int line) {
  RowWidgets& r = rows_[index];
  r.enable = new QCheckBox(Qs(FilterRow(index).caption));
  grid->addWidget(r.enable, line, 0);
  // Digit boxes 0 to 9 go to grid columns 1 to 10, after the caption in column 0.
  for (int d = 0; d < 10; ++d) {
    auto* box = new QCheckBox(QString::number(d));
    r.digits[d] = box;
    grid->addWidget(box, line, d + 1);
    connect(box, &QCheckBox::clicked, this, [this, index, d](bool checked) {
      panel_.SetKillDigit(index, d, checked);
      Changed();
    });
  }
  r.tolerance = ToleranceBox();
  grid->addWidget(r.tolerance, line, kKillToleranceColumn);
}

QWidget* FilterTabs::BuildTotalTolerance() {
  auto* bar = new QWidget;
  auto* h = new QHBoxLayout(bar);
  h->setContentsMargins(2, 0, 2, 0);
  total_ = new QCheckBox(QStringLiteral("总容错"));
  // The lists start at 0, so an index is the tolerance value itself, which the handler below
  // passes on as is.
  total_from_ = NumberList(0, kTotalToleranceMax);
  total_to_ = NumberList(0, kTotalToleranceMax);
  h->addWidget(total_);
  h->addWidget(total_from_);
  h->addWidget(new QLabel(QStringLiteral("≤总容错≤")));
  h->addWidget(total_to_);
  h->addStretch();
  connect(total_, &QCheckBox::clicked, this, [this](bool on) {
    panel_.SetTotalTolerance(on);
    Changed();
  });
  // Either list sends both current indexes, so the model always receives a full pair.
  auto apply = [this] {
    panel_.SetTotalRange(total_from_->currentIndex(), total_to_->currentIndex());
    Changed();
  };
  connect(total_from_, &QComboBox::activated, this, apply);
  connect(total_to_, &QComboBox::activated, this, apply);
  return bar;
}

void FilterTabs::Render() {
  // Every row is redrawn on each call, whatever tab is showing.
  for (int i = 0; i < kRowCount; ++i) {
    const FilterRowSpec& spec = FilterRow(i);
    const FilterRowState& s = panel_.row(i);
    RowWidgets& r = rows_[i];
    // The blockers stop setChecked from emitting toggled signals while the model is written back;
    // they end with each loop pass.
    const QSignalBlocker b1(r.enable), b2(r.tolerance);
    r.enable->setChecked(s.on);
    r.tolerance->setChecked(s.tolerance);
    r.tolerance->setEnabled(s.tolerance_enabled);
    switch (spec.kind) {
      case RowKind::kRange: {
        const QSignalBlocker b3(r.from), b4(r.to);
        // Subtracting list_min turns model values back into indexes, the reverse of the handler in
        // BuildRangeRow.
        r.from->setCurrentIndex(s.from - spec.list_min);
        r.to->setCurrentIndex(s.to - spec.list_min);
        r.from->setEnabled(s.value_enabled);
        r.to->setEnabled(s.value_enabled);
        // A reversed pair would remove every bet; the run refuses it, and the lists say so first.
        const bool reversed = s.on && s.from > s.to;
        // An empty style sheet and tooltip restore the lists once the pair is in order or the row
        // is off.
        const QString mark = reversed ? QString::fromUtf8(kReversedRangeStyle) : QString();
        const QString tip = reversed ? QStringLiteral("左边数值不能大于右边数值") : QString();
        for (QComboBox* list : {r.from, r.to}) {
          list->setStyleSheet(mark);
          list->setToolTip(tip);
          list->setProperty("reversed", reversed);
        }
        break;
      }
      case RowKind::kCondition: {
        const QString shown = ConditionLinesForDisplay(s.conditions);
        // The text is set again only when it changed, which avoids resetting the cursor and scroll
        // position on each Render.
        if (r.text->toPlainText() != shown) r.text->setPlainText(shown);
        // The tooltip reads the lines in plain words, as the run will take them.
        const std::optional<LineTest> test = FilterRow(i).line_test;
        // A row without a line test, or a reading that comes back empty, shows the raw lines as
        // its tooltip.
        const std::string reading = test ? ReadConditionText(s.conditions, *test) : std::string();
        r.text->setToolTip(reading.empty() ? shown : Qs(reading));
        // A field with lines stays readable and scrollable however they came (an editor's
        // hand-over or a settings file); an empty one is usable only after an editor enabled it.
        r.text->setEnabled(fields_.enabled(i) || !s.conditions.empty());
        // The "设置" button follows value_enabled, independently of whether the field itself is
        // enabled.
        r.settings->setEnabled(s.value_enabled);
        break;
      }
      case RowKind::kDigits:
        for (int d = 0; d < 10; ++d) {
          const QSignalBlocker b(r.digits[d]);
          // Bit d of s.digits checks digit box d.
          r.digits[d]->setChecked(s.digits.test(static_cast<std::size_t>(d)));
          r.digits[d]->setEnabled(s.value_enabled);
        }
        break;
    }
  }
  for (int g = 0; g < kGroupCount; ++g) {
    const FilterGroupState& s = panel_.group(static_cast<RowGroup>(g));
    const QSignalBlocker b1(select_all_[g]), b2(group_tolerance_[g]);
    select_all_[g]->setChecked(s.select_all);
    group_tolerance_[g]->setChecked(s.tolerance);
    group_tolerance_[g]->setEnabled(s.tolerance_enabled);
  }
  const TotalToleranceState& t = panel_.total();
  // These blockers last until Render returns, covering all three total controls.
  const QSignalBlocker b1(total_), b2(total_from_), b3(total_to_);
  total_->setChecked(t.on);
  // The model's bounds are used as indexes directly, since the total lists start at 0.
  total_from_->setCurrentIndex(t.from);
  total_to_->setCurrentIndex(t.to);
  total_from_->setEnabled(t.lists_enabled);
  total_to_->setEnabled(t.lists_enabled);
}

}  // namespace kelto
