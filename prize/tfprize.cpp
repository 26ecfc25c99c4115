/*
 * Builds the prize query dialog and runs its query. The constructor lays out the view list, the
 * issue list with three editable digit boxes and the result grid, then loads the issue table and
 * the committed bet type, and only then wires the boxes and buttons. Choosing an issue copies its
 * digits into the boxes. The query button joins the box texts, warns when IsNumber refuses them,
 * passes the bet list to prize::CheckPrizes, fills the grid from the report's rows and then tells
 * the summary through the prompter. The bet list is only read, and a null pointer is queried as no
 * bets.
 */
#include "prize/tfprize.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/game.h"
#include "common/module_contract.h"
#include "common/program_folder.h"
#include "engine/indicators.h"
#include "ui/message_box_prompter.h"

namespace kelto::prize {
namespace {

// The size is passed explicitly, so the view need not end in a null character.
QString Qs(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Widths of 注号, 投注结果, 中奖类型, 中奖奖金 and the blank fifth column; BuildLayout also adds them up to fix
// the grid's width.
constexpr int kColumnWidths[] = {45, 88, 86, 83, 228};
constexpr int kRowHeight = 19;
const QColor kLightBlue(240, 251, 255);

// Returns an owned message-box prompter only when none is given; with a given prompter it returns
// null, and the constructor binds prompter_ to the given one instead.
std::unique_ptr<Prompter> OwnPrompter(Prompter* given, QWidget* parent) {
  if (given) return nullptr;
  return std::make_unique<ui::MessageBoxPrompter>(parent);
}

}  // namespace

// Members initialize in declaration order, so own_prompter_ is set before prompter_ binds to it;
// swapping those two fields in the class would dereference an empty pointer.
Tfprize::Tfprize(const std::vector<std::string>* bets, QWidget* parent, Prompter* prompter)
    : QDialog(parent),
      bets_(bets),
      own_prompter_(OwnPrompter(prompter, this)),
      prompter_(prompter ? *prompter : *own_prompter_) {
  setWindowTitle(QStringLiteral("中奖查询"));
  BuildLayout();
  ResetGrid();
  // The issues and the committed bet type are read once, when the window opens.
  table_ = LoadIssueTable();
  list_type_ = CommittedBetType(ProgramFolder() / kTempSettingsName);
  for (const std::string& issue : table_.issues) issue_list_->addItem(Qs(issue));
  // The signal is connected only afterwards, so selecting the first issue does not fire it and the
  // digits are shown by an explicit call; with no issues the digit boxes stay blank.
  if (!table_.issues.empty()) {
    issue_list_->setCurrentIndex(0);
    ShowIssueDigits();
  }
  connect(issue_list_, &QComboBox::currentIndexChanged, this, [this] { ShowIssueDigits(); });
  // The view is read at click time, so picking another view only takes effect on the next query.
  connect(query_button_, &QPushButton::clicked, this,
          [this] { CheckPrizes(view_list_->currentIndex()); });
  connect(close_button_, &QPushButton::clicked, this, &QDialog::close);
  // The grid's fixed size sets the dialog's width and most of its height.
  setFixedSize(sizeHint());
}

Tfprize::~Tfprize() = default;

void Tfprize::BuildLayout() {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kLightBlue);
  setPalette(pal);
  setAutoFillBackground(true);

  auto* root = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("查询范围")));
  view_list_ = new QComboBox;
  for (std::string_view view : kViews) view_list_->addItem(Qs(view));
  view_list_->setCurrentIndex(0);
  top->addWidget(view_list_);
  top->addStretch(1);
  query_button_ = new QPushButton(QStringLiteral("查询"));
  close_button_ = new QPushButton(QStringLiteral("关闭"));
  top->addWidget(query_button_);
  top->addWidget(close_button_);
  root->addLayout(top);

  auto* drawn = new QHBoxLayout;
  // The draws are the current game's: its name heads the issue list.
  drawn->addWidget(new QLabel(Qs(CurrentGame().caption) + QStringLiteral("期号：")));
  issue_list_ = new QComboBox;
  issue_list_->setMinimumContentsLength(8);
  drawn->addWidget(issue_list_);
  drawn->addSpacing(12);
  drawn->addWidget(new QLabel(QStringLiteral("开奖号码：")));
  static constexpr const char* kPlaces[] = {"百位：", "十位：", "个位："};
  for (int p = 0; p < 3; ++p) {
    drawn->addWidget(new QLabel(QString::fromUtf8(kPlaces[p])));
    digits_[p] = new QComboBox;
    digits_[p]->setEditable(true);  // typed text is taken as it stands
    // Typed text is never added as an item, so each list stays the ten digits.
    digits_[p]->setInsertPolicy(QComboBox::NoInsert);
    for (char d = '0'; d <= '9'; ++d) digits_[p]->addItem(QString(QLatin1Char(d)));
    // Index -1 leaves the box blank until an issue or the user fills it.
    digits_[p]->setCurrentIndex(-1);
    digits_[p]->setMinimumContentsLength(2);
    drawn->addWidget(digits_[p]);
  }
  drawn->addStretch(1);
  root->addLayout(drawn);

  grid_ = new QTableWidget(0, 5);
  grid_->setHorizontalHeaderLabels({QStringLiteral("注号"), QStringLiteral("投注结果"),
                                    QStringLiteral("中奖类型"), QStringLiteral("中奖奖金"),
                                    QString()});
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid_->horizontalHeader()->setFixedHeight(kRowHeight + 2);
  grid_->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background: rgb(240, 251, 255); }"));
  int width = 0;
  for (int c = 0; c < 5; ++c) {
    grid_->setColumnWidth(c, kColumnWidths[c]);
    width += kColumnWidths[c];
  }
  // The blank last column takes up any width left over.
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  // Data rows alternate white and light blue, the first one white.
  QPalette grid_palette = grid_->palette();
  grid_palette.setColor(QPalette::Base, Qt::white);
  grid_palette.setColor(QPalette::AlternateBase, kLightBlue);
  grid_palette.setColor(QPalette::Text, Qt::black);
  grid_->setPalette(grid_palette);
  grid_->setAlternatingRowColors(true);
  // Width is the column widths (45+88+86+83+228 = 530) plus a vertical scroll bar and 4 more
  // pixels, so the five columns fit beside the bar.
  grid_->setFixedSize(width + grid_->verticalScrollBar()->sizeHint().width() + 4, 360);
  root->addWidget(grid_);
}

// Setting the row count to 0 also deletes the items of the previous query.
void Tfprize::ResetGrid() { grid_->setRowCount(0); }

void Tfprize::ShowIssueDigits() {
  const int i = issue_list_->currentIndex();
  // Index -1, when the list is empty, or one past the table's entries leaves the boxes as they
  // are.
  if (i < 0 || i >= static_cast<int>(table_.entries.size())) return;
  const std::array<std::string, 3> digits = EntryDigits(table_.entries[i]);
  for (int p = 0; p < 3; ++p) {
    // A digit is selected from the list; any other text makes findText return -1, which clears the
    // selection, and the text is then put in the edit field as it stands, for the query to judge.
    const int item = digits_[p]->findText(Qs(digits[p]));
    digits_[p]->setCurrentIndex(item);
    if (item < 0) digits_[p]->setEditText(Qs(digits[p]));
  }
}

void Tfprize::CheckPrizes(int view) {
  ResetGrid();
  // The trimmed texts are joined, so boxes "1", " 2 " and "3" give "123", and a blank box makes
  // the joined text shorter than three characters.
  const std::string drawn = DrawnNumber(digits_[0]->currentText().trimmed().toStdString(),
                                        digits_[1]->currentText().trimmed().toStdString(),
                                        digits_[2]->currentText().trimmed().toStdString());
  if (!IsNumber(drawn)) {
    prompter_.Tell(kNotADrawnNumber, kSystemTitle, PromptIcon::kWarning);
    return;
  }
  // Static so that the reference passed for a null bet list stays valid during the call.
  static const std::vector<std::string> kNoBets;
  const PrizeReport report = prize::CheckPrizes(bets_ ? *bets_ : kNoBets, drawn, view, list_type_);
  // All rows are sized at once; each of the five cells then gets its own centred item, the fifth
  // one empty.
  grid_->setRowCount(static_cast<int>(report.rows.size()));
  for (int r = 0; r < static_cast<int>(report.rows.size()); ++r) {
    const PrizeRow& row = report.rows[r];
    const QString cells[] = {QString::number(row.number), Qs(row.bet), Qs(row.kind), Qs(row.money),
                             QString()};
    for (int c = 0; c < 5; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment(Qt::AlignCenter);
      grid_->setItem(r, c, item);
    }
  }
  std::string summary = report.summary;
  for (char& c : summary) {
    if (c == '\r') c = '\n';  // the message box breaks lines at line feeds
  }
  // The summary is told only once the grid holds every row.
  prompter_.Tell(summary, kSystemTitle, PromptIcon::kInformation);
}

}  // namespace kelto::prize
