#pragma once

#include <QDialog>
#include <QIcon>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/file_dialogs.h"
#include "common/game.h"
#include "common/host.h"
#include "common/module_contract.h"
#include "common/prompter.h"
#include "workbench/host/condition_fields.h"
#include "workbench/host/module_table.h"
#include "workbench/host/web_links.h"
#include "workbench/selection/filter_panel.h"
#include "workbench/selection/number_selection.h"
#include "workbench/settings/settings_session.h"

class QAction;
class QMenuBar;
class QLabel;
class QPushButton;
class QStatusBar;
class QToolBar;

namespace kelto {

class BetGrid;
class FilterTabs;
class MessageHook;
class SelectionPanel;

// The workbench window. It owns the models (digit selections and bet list, filter panel, condition
// fields, the settings session on ~Temp.ksx), draws them, and hosts the plug-in modules: it calls
// their entries and takes their results back through its message hook, FileMap, GuideMap and
// ~Temp.ksx.
class TKelto3DMianFrm : public QDialog {
 public:
  // `prompter` answers the window's questions and refusals, `files` its file dialogs; null means
  // the real message boxes and file dialogs.
  TKelto3DMianFrm(const HostApplication* host, Prompter* prompter = nullptr,
                  FileDialogs* files = nullptr, QWidget* parent = nullptr);
  ~TKelto3DMianFrm() override;

  // Redraws every panel from the models.
  void Render();

  // The commands, as the menus, toolbar and buttons call them.
  void Generate();
  void Filter();
  // A row with several editors ("直选过滤") first asks which, in a menu under its "设置" button.
  void OpenRowEditor(int row);
  void OpenRowModule(const RowModule& module);
  void CheckOut();
  void BackTest();  // "收益回测"
  void PrizeQuery();
  void OpenHelp(std::string_view page);
  void OpenVendorPage(VendorSite site, std::string_view path);
  void SaveSettingsFile();
  void OpenSettingsFile();
  // Reads the issue list again; `say`: the status bar tells what came of it (the menu commands).
  void RefreshIssueList(bool say = false);
  // "彩种": works on `game`'s draws from now on and remembers the choice for the next start. The
  // setup, the bet list and the filter panel stay (a setup is valid for both games; it is in
  // ~Temp.ksx, so nothing is asked); the issue list, the draw time and the history are the new
  // game's (main_window_games.cpp).
  void SwitchGame(GameId game);
  // The draw data update from the main site (" 数据更新 ", "开奖数据下载").
  void UpdateDrawsFromMainSite();
  // "软件在线升级": the launcher's version check against the main site, with its questions.
  void CheckForNewVersion();
  // "导入开奖数据...": the file choice, then ImportDrawFile.
  void ChooseAndImportDraws();
  // Stores the draws of a history file ("issue,result,date" lines), all or nothing, fills their
  // characteristics under the progress dialog and reloads the issue list.
  void ImportDrawFile(const std::string& path);
  // The bet list's files and printing (main_window_schemes.cpp).
  void OpenScheme();
  void AppendScheme();
  void SaveScheme();
  void SaveBetListText();
  void PrintBets();
  void PreviewPrint();
  void PrintToPdf();

  NumberSelection& selection() { return selection_; }
  FilterPanel& panel() { return panel_; }
  const ConditionFields& condition_fields() const { return fields_; }
  SelectionPanel* selection_panel() const { return selection_panel_; }
  BetGrid* bet_grid() const { return bet_grid_; }
  FilterTabs* filter_tabs() const { return filter_tabs_; }
  QPushButton* filter_button() const { return filter_button_; }
  QStatusBar* status_bar() const { return status_bar_; }
  // A line in the status bar: a run's outcome, or why a command could not act.
  void ShowStatus(const std::string& text);
  // `what` and the bets the list holds now, after a command that changed or kept the list.
  void ShowListStatus(std::string_view what);
  // The menu or toolbar action with this caption (without "&"), or null.
  QAction* FindAction(const QString& caption) const;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void BuildLayout();
  void BuildMenus();     // main_window_menus.cpp
  void BuildGameMenu();  // main_window_games.cpp
  // The game in the title, the status bar and the "彩种" menu.
  void ShowGame();
  QToolBar* BuildToolBar();  // main_window_menus.cpp
  void InstallHook();        // main_window_hosting.cpp
  void OnActivated();
  // The first reload of ~Temp.ksx: a stored issue that has been drawn since gives way to the open
  // issue, the rest of the setup stays, and the status bar says so.
  void LeaveDrawnIssue();
  // Runs a module call; when a module window did show, the window's next activation reloads
  // ~Temp.ksx, which the module may have written.
  void HostModule(const std::function<bool()>& call);
  void OnSetState();
  void ShowDrawTime();
  void StartTool(std::initializer_list<const char*> programs, const QString& what);

  HostApplication host_;
  QIcon icon_;
  std::unique_ptr<Prompter> own_prompter_;
  Prompter& prompter_;
  std::unique_ptr<FileDialogs> own_files_;
  FileDialogs& files_;
  // While the window lives, an error inside a module's entry is shown through its prompter.
  EntryFailureReporter outer_entry_reporter_;

  NumberSelection selection_;
  FilterPanel panel_;
  ConditionFields fields_;
  SettingsSession session_;
  std::unique_ptr<WebLinks> links_;
  bool activated_once_ = false;
  bool reload_on_activation_ = true;  // the first show, and the return from a module window
  bool start_issue_checked_ = false;
  bool cancel_posted_ = false;
  QString base_caption_;
  QString version_;  // after the caption, once SoftInfo.xml was read

  MessageHook* hook_ = nullptr;
  QMenuBar* menu_bar_ = nullptr;
  SelectionPanel* selection_panel_ = nullptr;
  BetGrid* bet_grid_ = nullptr;
  FilterTabs* filter_tabs_ = nullptr;
  QPushButton* filter_button_ = nullptr;
  QPushButton* check_button_ = nullptr;
  QStatusBar* status_bar_ = nullptr;
  QLabel* game_label_ = nullptr;    // the status bar's permanent "彩种：排列三"
  QAction* undo_action_ = nullptr;  // "过滤恢复", its caption shows the steps back
  QAction* redo_action_ = nullptr;  // "过滤重做"
};

}  // namespace kelto
