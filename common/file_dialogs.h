#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/export.h"
#include "common/prompter.h"

// The one way a model or window asks the user for a file path. The GUI answers with a real file
// dialog (ui/QtFileDialogs), tests with a script given in advance. Paths are UTF-8; an empty
// optional means the dialog was cancelled.
//
// `filters` is in Qt's form: "(设置文件).ksx (*.ksx)", several joined by ";;". The first pattern of
// the first filter gives the suffix a typed name without one receives, unless a save dialog names
// another `default_suffix` (without the dot).
namespace kelto {

class KELTO_COMMON_API FileDialogs {
 public:
  virtual ~FileDialogs();
  // An existing file to read.
  virtual std::optional<std::string> AskOpenPath(const std::string& title,
                                                 const std::string& start_dir,
                                                 const std::string& filters) = 0;
  // A file to write. Choosing an existing file asks nothing here: whoever writes it decides
  // (a settings file asks through the Prompter, an editor's file appends). An empty
  // `default_suffix` takes the suffix of the first filter.
  virtual std::optional<std::string> AskSavePath(const std::string& title,
                                                 const std::string& start_dir,
                                                 const std::string& default_name,
                                                 const std::string& filters,
                                                 const std::string& default_suffix) = 0;
};

enum class FileDialogKind { kOpen, kSave };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::kOpen;
  std::string title;
  std::string start_dir;
  std::string default_name;  // save dialogs only
  std::string filters;
  std::string default_suffix;  // save dialogs only; empty: from the first filter

  bool operator==(const FileDialogRequest&) const = default;
};

// Answers from a queue given in advance and records every request, for tests. A request that finds
// the queue empty is answered as a cancelled dialog and counted in `unanswered()`.
class KELTO_COMMON_API ScriptedFileDialogs : public FileDialogs {
 public:
  void Script(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }
  std::optional<std::string> AskOpenPath(const std::string& title, const std::string& start_dir,
                                         const std::string& filters) override;
  std::optional<std::string> AskSavePath(const std::string& title, const std::string& start_dir,
                                         const std::string& default_name,
                                         const std::string& filters,
                                         const std::string& default_suffix) override;

  const std::vector<FileDialogRequest>& requests() const { return requests_; }
  int unanswered() const { return unanswered_; }

 private:
  std::optional<std::string> Next(FileDialogRequest request);

  std::deque<std::optional<std::string>> answers_;
  std::vector<FileDialogRequest> requests_;
  int unanswered_ = 0;
};

// The suffix (without the dot) of the first pattern in a Qt filter string: "ksx" for
// "(设置文件).ksx (*.ksx)"; empty when the pattern has none or is "*".
KELTO_COMMON_API std::string DefaultSuffixOfFilters(const std::string& filters);

// A file to write a picture or an export to: asked through `files`, starting in `start_dir`; a file
// that exists already is overwritten only when the user answers Yes to "文件已存在，要覆盖吗？".
// Nothing when either is declined.
KELTO_COMMON_API std::optional<std::string> AskFileToWrite(FileDialogs& files, Prompter& prompter,
                                                           const std::string& title,
                                                           const std::string& default_name,
                                                           const std::string& filters,
                                                           const std::string& start_dir = {});

// How every save confirms itself, quietly in a status line: `what` + "保存在“" + path + "”"
// ("方案保存在“…”").
KELTO_COMMON_API std::string SavedFileNotice(std::string_view what, const std::string& path);

}  // namespace kelto
