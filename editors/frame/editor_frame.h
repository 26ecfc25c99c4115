#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/host.h"
#include "editors/frame/editor_services.h"
#include "editors/frame/file_map.h"
#include "editors/frame/filter_entry.h"
#include "editors/preview/bet_preview.h"
#include "engine/line_tests.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The dialog every filter editor is built on: the condition list with its status line, the
// keep/remove choice, the tolerance band, the standard buttons, and the hand-back to the workbench
// (the entry in ~Temp.ksx, the FileMap block, the registered message). An editor adds its own
// controls, its condition builder and its row parser, and lays the shared widgets out itself.
namespace kelto::editors {

struct EditorInfo {
  std::string caption;  // also the section key, e.g. "合值过滤"
  // The key of the editor's entry in ~Temp.ksx: the row it fills. Empty: the caption. An editor
  // that is a second editor of another row's ("组选过滤" of "直选过滤") names that row's key, or
  // the workbench would never read what it confirms.
  std::string temp_key;
  std::string message_base;  // e.g. "SummValue"; "Cancel" and "Null" are appended for the others
  std::string help_page;     // e.g. "chummage.html"
  std::string help_caption = "帮助";
  int max_bound = 100;  // the band's bounds run from 0 to this
  // Exit releases the block and posts "Cancel"; without it Exit only closes the dialog.
  bool exit_posts_cancel = true;
  // Adding, changing and deleting rows refresh the status line.
  bool refresh_status_after_edit = true;
  // The row's line test, which the preview under the list judges the current bets with.
  LineTest test = LineTest::kIntelligent;
};

class EditorFrame : public QDialog {
 public:
  ~EditorFrame() override;

  // Tests answer message boxes and file dialogs with scripts and catch help requests.
  void SetServicesForTesting(const EditorServices& services);

  QListWidget* condition_list() const { return list_; }
  QLabel* status_line() const { return status_; }
  // "当前号码 N 注，本行条件保留 M 注", following every change of the list and the band.
  QLabel* preview_line() const { return preview_; }
  QRadioButton* keep_button() const { return keep_; }
  QRadioButton* remove_button() const { return remove_; }
  QCheckBox* tolerance_box() const { return tolerance_box_; }
  QSpinBox* lower_bound() const { return lower_; }
  QSpinBox* upper_bound() const { return upper_; }

  // The buttons' work, callable directly.
  void Add();
  virtual void Modify();
  void DeleteSelected();
  void DeleteAll();
  void Confirm();
  void Exit();
  void Help();
  virtual void SaveFile();
  virtual void LoadFile();

  std::vector<std::string> Rows() const;
  ToleranceBand Band() const;

 protected:
  EditorFrame(EditorInfo info, QWidget* parent);

  // The editor's condition from its controls; nothing when it refuses (it has told the user why).
  virtual std::optional<std::string> BuildCondition() = 0;
  // A click on the list: put the row back into the controls.
  virtual void ShowClickedRow() = 0;
  // Before a settings file is loaded: the editor's own controls back to their start.
  virtual void ResetControls() {}

  // To be called at the end of the editor's constructor: reads the editor's entry from ~Temp.ksx.
  void StartUp();

  // The shared widgets, to be placed by the editor.
  QWidget* ListPanel() const { return list_panel_; }
  QWidget* ListButtons() const { return list_buttons_; }
  QWidget* BottomRow() const { return bottom_row_; }

  void RefreshStatus();
  void RefreshPreview();
  void SetLoadedStatus();
  Prompter& prompter() const { return *services_.prompter; }
  FileDialogs& files() const { return *services_.files; }
  const EditorInfo& info() const { return info_; }

  // Fills list and band from the settings file at `path` (the list is cleared first). False when
  // the file could not be read; the user has been told.
  bool LoadEntryFrom(const std::filesystem::path& path, const std::string& key);
  bool SaveEntryTo(const std::filesystem::path& path, const std::string& key);
  void ShowFileError(const std::string& error);

  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildSharedWidgets();
  const std::string& TempKey() const;
  void PostMessage(int id);

  EditorInfo info_;
  EditorServices services_;
  std::unique_ptr<Prompter> own_prompter_;
  std::unique_ptr<FileDialogs> own_files_;
  FileMapView file_map_;
  int message_ = 0, cancel_message_ = 0, null_message_ = 0;

  QListWidget* list_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* preview_ = nullptr;
  BetPreview preview_bets_;
  QRadioButton* keep_ = nullptr;
  QRadioButton* remove_ = nullptr;
  QCheckBox* tolerance_box_ = nullptr;
  QSpinBox* lower_ = nullptr;
  QSpinBox* upper_ = nullptr;
  QPushButton* exit_ = nullptr;
  QWidget* list_panel_ = nullptr;
  QWidget* list_buttons_ = nullptr;
  QWidget* bottom_row_ = nullptr;
};

// While an editor's entry runs: the bet list of the host that called it (HostApplication::bets),
// which the preview counts. Null outside an entry and for a host without a list.
class HostBetList {
 public:
  explicit HostBetList(const HostApplication* host);
  ~HostBetList();
  HostBetList(const HostBetList&) = delete;
  HostBetList& operator=(const HostBetList&) = delete;
  static const std::vector<std::string>* Current();

 private:
  const std::vector<std::string>* previous_;
};

// The workbench's window, to which the messages are posted; null when it is not there (the
// application then receives them, which the workbench's hook sees just the same).
QWidget* WorkbenchWindow();

}  // namespace kelto::editors
