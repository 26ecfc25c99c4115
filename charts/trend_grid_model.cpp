/*
 * Serves the trend grid to Qt views from a DrawStatistics it does not own. Each draw row holds the
 * issue, the result and ten cells per digit group, and four summary rows follow the draws. A
 * column maps to its group by (column - kFirstDigitColumn) / 10 and to its digit by the remainder.
 * A cell whose omission is 0 is a hit: it shows the digit on its group's colour. Show resets the
 * model so views ask again for counts and data, and data returns nothing while stats_ is null.
 */
#include "charts/trend_grid_model.h"

#include <QBrush>
#include <QColor>

#include "statistics/statistics_text.h"

namespace kelto::charts {
namespace {

// Header captions, indexed by (section - kFirstDigitColumn) / 10.
constexpr const char* kGroupNames[stats::kDigitGroups] = {"百", "十", "个", "分布"};
constexpr const char* kSummaryCaptions[TrendGridModel::kSummaryRows] = {"出现次数", "平均遗漏",
                                                                        "最大遗漏", "当前遗漏"};
// The ball colour of a drawn digit, one per group.
const QColor kHitColors[stats::kDigitGroups] = {QColor(214, 40, 40), QColor(30, 100, 200),
                                                QColor(20, 140, 60), QColor(200, 110, 0)};
// Backgrounds of non-hit digit cells in draw rows, picked by group parity so that neighbouring
// groups differ.
const QColor kGroupShades[2] = {QColor(255, 255, 255), QColor(244, 247, 252)};

}  // namespace

// The pointer swap sits between beginResetModel and endResetModel so views drop what they cached.
// Without the reset they would keep the row count of the old statistics.
void TrendGridModel::Show(const stats::DrawStatistics* stats) {
  beginResetModel();
  stats_ = stats;
  endResetModel();
}

int TrendGridModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !stats_) return 0;
  // For example, 30 draws give 34 rows: rows 0 to 29 are draws and rows 30 to 33 are the
  // summaries.
  return static_cast<int>(stats_->draws()) + kSummaryRows;
}

int TrendGridModel::columnCount(const QModelIndex& parent) const {
  // This does not depend on stats_, so it is 2 + 10 columns per group even before any Show.
  return parent.isValid() ? 0 : kFirstDigitColumn + 10 * stats::kDigitGroups;
}

// Only called from data after stats_ was checked. For columns 0 and 1 the offset is negative, so
// group and digit are meaningless, but every such path returns before reading them.
QVariant TrendGridModel::DisplayText(int row, int column) const {
  const int draws = static_cast<int>(stats_->draws());
  const auto group = static_cast<stats::DigitGroup>((column - kFirstDigitColumn) / 10);
  const int digit = (column - kFirstDigitColumn) % 10;
  if (row < draws) {
    const stats::TrendRow& r = stats_->rows()[static_cast<std::size_t>(row)];
    if (column == 0) return QString::number(r.issue);
    if (column == 1) return QString::fromStdString(r.result);
    const int omission = r.omission[group][digit];
    // A hit shows the digit itself; any other cell shows its omission count. For example, digit 7
    // missed for 3 draws shows "3".
    return omission == 0 ? QString::number(digit) : QString::number(omission);
  }
  // Summary rows 0 to 3 follow the order of kSummaryCaptions.
  const int summary = row - draws;
  if (column == 0) return QString::fromUtf8(kSummaryCaptions[summary]);
  if (column == 1) return {};
  const stats::ValueFigures& f = stats_->digit(group, digit);
  switch (summary) {
    case 0:
      return f.occurrences;
    case 1:
      return qRound(f.average_omission);  // the cells are narrow; the tooltip has a decimal
    case 2:
      return f.largest_omission;
    default:
      return f.current_omission;
  }
}

QVariant TrendGridModel::data(const QModelIndex& index, int role) const {
  if (!stats_ || !index.isValid()) return {};
  const int row = index.row();
  const int column = index.column();
  const bool draw_row = row < static_cast<int>(stats_->draws());
  const int group = (column - kFirstDigitColumn) / 10;
  // Computed once here because both the background and the foreground roles depend on it.
  const bool hit = draw_row && column >= kFirstDigitColumn &&
                   stats_->rows()[static_cast<std::size_t>(row)]
                           .omission[group][(column - kFirstDigitColumn) % 10] == 0;
  switch (role) {
    case Qt::DisplayRole:
      return DisplayText(row, column);
    case Qt::ToolTipRole:
      // Only the 平均遗漏 row, which is draws + 1, has a tooltip; it carries the decimal that the
      // rounded cell hides.
      if (row == static_cast<int>(stats_->draws()) + 1 && column >= kFirstDigitColumn) {
        const stats::ValueFigures& f =
            stats_->digit(static_cast<stats::DigitGroup>(group), (column - kFirstDigitColumn) % 10);
        return QString::fromStdString(stats::MeanText(f.average_omission));
      }
      return {};
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
      // Precedence: a hit colour first, then grey for summary rows, then the group shade for digit
      // cells.
      if (hit) return QBrush(kHitColors[group]);
      if (!draw_row) return QBrush(QColor(236, 236, 236));
      if (column >= kFirstDigitColumn) return QBrush(kGroupShades[group % 2]);
      return {};
    case Qt::ForegroundRole:
      if (hit) return QBrush(Qt::white);
      if (draw_row && column >= kFirstDigitColumn) return QBrush(QColor(150, 150, 150));
      return {};
    default:
      return {};
  }
}

QVariant TrendGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Roles other than display fall to the base class.
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Vertical) return {};
  if (section == 0) return QStringLiteral("期号");
  if (section == 1) return QStringLiteral("开奖号");
  const int group = (section - kFirstDigitColumn) / 10;
  // Two lines per header. For example, section 15 gives group 1 and digit 3, so the header is "十"
  // over "3".
  return QStringLiteral("%1\n%2")
      .arg(QString::fromUtf8(kGroupNames[group]))
      .arg((section - kFirstDigitColumn) % 10);
}

}  // namespace kelto::charts
