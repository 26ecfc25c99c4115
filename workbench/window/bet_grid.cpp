/*
 * Builds the bet grid and its three conversion buttons and keeps them in step with
 * NumberSelection. Each button runs a conversion on the selection and then calls `changed`; the
 * window passes its own Render for this. Render sets the buttons from the model on every call, but
 * it rebuilds the table rows only when the model's bet list differs from the copy kept in
 * `shown_`.
 */
#include "workbench/window/bet_grid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "workbench/window/widget_style.h"

namespace kelto {
namespace {

constexpr int kNumberColumnWidth = 50;

// Cells are enabled and selectable but carry no editable flag, so the grid cannot be typed into
// while its text can still be selected.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignCenter);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

BetGrid::BetGrid(NumberSelection& selection, Prompter& prompter, std::function<void()> changed,
                 QWidget* parent)
    : QWidget(parent), selection_(selection), prompter_(prompter), changed_(std::move(changed)) {
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(1);
  table_ = new QTableWidget(0, 2);
  table_->setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral("投注结果")});
  table_->verticalHeader()->setVisible(false);
  table_->verticalHeader()->setDefaultSectionSize(20);
  table_->setColumnWidth(0, kNumberColumnWidth);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setWordWrap(false);
  table_->setMinimumWidth(239);
  v->addWidget(table_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(1);
  to_six_ = new QPushButton(QStringLiteral("转成组六"));
  to_three_ = new QPushButton(QStringLiteral("转成组三"));
  toggle_ = new QPushButton(Qs(kToGroupCaption));
  for (QPushButton* b : {to_six_, to_three_, toggle_}) {
    b->setFixedSize(78, 22);
    buttons->addWidget(b);
  }
  buttons->addStretch();
  v->addLayout(buttons);

  // Only the two group conversions are handed the prompter; the toggle converts without it.
  connect(to_six_, &QPushButton::clicked, this, [this] {
    selection_.ConvertToGroupSix(prompter_);
    changed_();
  });
  connect(to_three_, &QPushButton::clicked, this, [this] {
    selection_.ConvertToGroupThree(prompter_);
    changed_();
  });
  connect(toggle_, &QPushButton::clicked, this, [this] {
    selection_.ConvertToggle();
    changed_();
  });
}

void BetGrid::Render() {
  const BetButtons& b = selection_.buttons();
  to_six_->setEnabled(b.to_group_six);
  to_three_->setEnabled(b.to_group_three);
  toggle_->setEnabled(b.toggle);
  toggle_->setText(Qs(b.toggle_caption));

  const auto& bets = selection_.bets();
  // `filled_` forces the first call to fill the grid, even when the model's list equals the
  // default-constructed `shown_`.
  if (filled_ && selection_.bet_list() == shown_) return;
  filled_ = true;
  shown_ = selection_.bet_list();
  // Painting is paused while a long list is written cell by cell, and it is resumed once the last
  // cell is set.
  table_->setUpdatesEnabled(false);
  if (bets.empty()) {
    table_->setRowCount(1);
    // setRowCount(1) drops every older row, and the two blank cells replace any text left in row
    // 0.
    table_->setItem(0, 0, Cell({}));
    table_->setItem(0, 1, Cell({}));
  } else {
    table_->setRowCount(static_cast<int>(bets.size()));
    for (std::size_t i = 0; i < bets.size(); ++i) {
      const int row = static_cast<int>(i);
      // Row labels are asked for from 1: table row 0 shows RowLabel(1), so three bets show
      // whatever RowLabel returns for 1, 2 and 3.
      table_->setItem(row, 0, Cell(Qs(selection_.bet_list().RowLabel(i + 1))));
      table_->setItem(row, 1, Cell(Qs(bets[i])));
    }
  }
  table_->setUpdatesEnabled(true);
}

}  // namespace kelto
