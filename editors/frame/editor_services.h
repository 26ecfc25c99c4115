#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/prompter.h"
#include "ui/help_page.h"

class QWidget;

// What an editor asks of the desktop: message boxes (through a Prompter), open and save dialogs,
// and the help viewer. The GUI uses the real ones; tests hand in scripted answers.
namespace kelto::editors {

struct FileDialogRequest {
  std::filesystem::path folder;  // empty: the dialog's own choice
  std::string filter;            // Qt form, e.g. "过滤设置文件(*.flr)"
  std::string default_suffix;    // without the dot
  std::string default_name;      // save dialogs only
};

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The chosen path, or nothing when the dialog was cancelled.
  virtual std::optional<std::filesystem::path> ChooseSave(QWidget* parent,
                                                          const FileDialogRequest& request) = 0;
  virtual std::optional<std::filesystem::path> ChooseOpen(QWidget* parent,
                                                          const FileDialogRequest& request) = 0;
};

class QtFileChooser : public FileChooser {
 public:
  std::optional<std::filesystem::path> ChooseSave(QWidget* parent,
                                                  const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseOpen(QWidget* parent,
                                                  const FileDialogRequest& request) override;
};

// Answers from a queue of paths (an empty optional stands for a cancelled dialog) and records the
// requests it was given.
class ScriptedFileChooser : public FileChooser {
 public:
  void Script(std::optional<std::filesystem::path> answer) {
    answers_.push_back(std::move(answer));
  }
  std::optional<std::filesystem::path> ChooseSave(QWidget*, const FileDialogRequest& r) override;
  std::optional<std::filesystem::path> ChooseOpen(QWidget*, const FileDialogRequest& r) override;
  const std::deque<FileDialogRequest>& requests() const { return requests_; }

 private:
  std::optional<std::filesystem::path> Next(const FileDialogRequest& r);
  std::deque<std::optional<std::filesystem::path>> answers_;
  std::deque<FileDialogRequest> requests_;
};

struct EditorServices {
  Prompter* prompter = nullptr;
  FileChooser* files = nullptr;
  std::function<void(const std::string& page)> open_help = ui::OpenHelpPage;
};

}  // namespace kelto::editors
