#pragma once

#include <optional>
#include <string>

// How the bet-list commands ask for a file: the window answers with a file dialog, tests with a
// script. Paths are UTF-8; nullopt means the dialog was cancelled. `filters` are in Qt's form, the
// first pattern giving the default suffix.
namespace kelto::schemes {

class PathAsker {
 public:
  virtual ~PathAsker() = default;
  virtual std::optional<std::string> AskOpenPath(const std::string& title,
                                                 const std::string& start_dir,
                                                 const std::string& filters) = 0;
  virtual std::optional<std::string> AskSavePath(const std::string& title,
                                                 const std::string& start_dir,
                                                 const std::string& default_name,
                                                 const std::string& filters) = 0;
};

}  // namespace kelto::schemes
