// "彩种": the game whose draws the window works on. The setup, the bet list and the filter panel
// belong to neither game and stay; what comes from the draws (the issue list, the draw time, the
// history of a run and of every module) is the chosen game's.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "common/remembered_game.h"
#include "ui/deferred_wait_dialog.h"
#include "workbench/host/issue_list.h"
#include "workbench/update/shipped_draws.h"
#include "workbench/window/main_window.h"
#include "workbench/window/selection_panel.h"
#include "workbench/window/widget_style.h"

namespace kelto {

void TKelto3DMianFrm::BuildGameMenu() {
  QMenu* menu = menu_bar_->addMenu(QStringLiteral("彩种(&L)"));
  menu->setObjectName(QStringLiteral("gameMenu"));
  auto* choice = new QActionGroup(menu);
  for (const Game& game : AllGames()) {
    QAction* action = menu->addAction(Qs(game.caption));
    action->setCheckable(true);
    action->setData(static_cast<int>(game.id));
    choice->addAction(action);
    connect(action, &QAction::triggered, this, [this, id = game.id] { SwitchGame(id); });
  }
}

void TKelto3DMianFrm::ShowGame() {
  const Game& game = CurrentGame();
  QString title = base_caption_;
  if (!version_.isEmpty()) title += QLatin1Char(' ') + version_;
  setWindowTitle(title + QStringLiteral(" - ") + Qs(game.caption));
  game_label_->setText(QStringLiteral("彩种：") + Qs(game.caption));
  if (QMenu* menu = menu_bar_->findChild<QMenu*>(QStringLiteral("gameMenu"))) {
    for (QAction* action : menu->actions())
      action->setChecked(action->data().toInt() == static_cast<int>(game.id));
  }
}

void TKelto3DMianFrm::SwitchGame(GameId id) {
  if (id == CurrentGame().id) return ShowGame();
  // What the user set since the last commit goes to ~Temp.ksx first: the modules of the new game
  // read the same setup.
  session_.SaveTemp();
  SetCurrentGame(id);
  const Game& game = CurrentGame();
  std::string error;
  if (!RememberGame(id, &error)) ShowStatus("无法记住所选彩种：" + error);
  {
    // A game opened for the first time starts on its own shipped history.
    ui::DeferredWaitDialog dialog(ui::WaitModule::kUpdate, this);
    const ImportSummary shipped = ImportShippedDrawsIfEmpty(&dialog);
    if (!shipped.ok) prompter_.Tell(shipped.error, kSystemTitle, PromptIcon::kWarning);
  }
  // The other game's issues never stay on the list (an unreadable database leaves it empty), and
  // the new game's first issue is chosen: the same number may already be drawn in the other game.
  selection_.SetIssueList(LoadIssueList().value_or(std::vector<std::string>{}));
  const std::optional<std::string> label = DrawTimeLabel(selection_.issue());
  selection_panel_->ShowDrawTime(Qs(label.value_or("开奖时间:")));
  ShowGame();
  ShowStatus("已切换到" + std::string(game.caption) + "，投注期号 " + selection_.issue() + "。");
  Render();
}

}  // namespace kelto
