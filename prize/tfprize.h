#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "prize/core/issue_table.h"
#include "prize/core/prize_query.h"

class QComboBox;
class QPushButton;
class QTableWidget;

namespace kelto::prize {

// Tfprize, the prize query window: the bet list against a drawn number chosen from the past issues
// or set by hand in the three digit boxes, shown bet by bet in the view the user picks.
class Tfprize : public QDialog {
 public:
  // `bets` stays the caller's and must outlive the window. `prompter` shows the summaries; null
  // means message boxes.
  Tfprize(const std::vector<std::string>* bets, QWidget* parent = nullptr,
          Prompter* prompter = nullptr);
  ~Tfprize() override;

  // Puts the selected issue's digits into the hundreds, tens and units boxes.
  void ShowIssueDigits();
  // Fills the grid with the view's rows and shows its summary.
  void CheckPrizes(int view);

  QComboBox* view_list() const { return view_list_; }
  QComboBox* issue_list() const { return issue_list_; }
  QComboBox* digit_box(int position) const { return digits_[position]; }
  QPushButton* query_button() const { return query_button_; }
  QTableWidget* grid() const { return grid_; }

 private:
  void BuildLayout();
  void ResetGrid();

  const std::vector<std::string>* bets_;
  std::unique_ptr<Prompter> own_prompter_;
  Prompter& prompter_;
  IssueTable table_;
  // The bet type of the setup the workbench committed before opening the window: the summary also
  // says what the list pays as that type.
  std::optional<ListBetType> list_type_;

  QComboBox* view_list_ = nullptr;
  QComboBox* issue_list_ = nullptr;
  QComboBox* digits_[3] = {};
  QPushButton* query_button_ = nullptr;
  QPushButton* close_button_ = nullptr;
  QTableWidget* grid_ = nullptr;
};

}  // namespace kelto::prize
