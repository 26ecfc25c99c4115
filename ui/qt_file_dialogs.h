#pragma once

#include "common/file_dialogs.h"

class QWidget;

// The GUI's FileDialogs: a modal QFileDialog owned by `parent`. An empty title leaves the dialog's
// own caption; an empty start folder leaves the dialog's own choice.
namespace kelto::ui {

class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  std::optional<std::string> AskOpenPath(const std::string& title, const std::string& start_dir,
                                         const std::string& filters) override;
  std::optional<std::string> AskSavePath(const std::string& title, const std::string& start_dir,
                                         const std::string& default_name,
                                         const std::string& filters,
                                         const std::string& default_suffix) override;

 private:
  QWidget* parent_;
};

}  // namespace kelto::ui
